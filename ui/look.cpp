// The window's look: Fusion in light blue, the font, and the main form's colours and bars.
#include "ui/look.h"

#include "ui_main_window.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace reelcut {

// Sets the Fusion style before reading the palette, because the palette below starts from
// app.style()->standardPalette() and only overwrites the roles it names. main() calls this before
// the main window is built, and styleMainForm later reads this palette's Button and Mid colours.
void applyLook(QApplication& app) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // Roles not set below, such as Shadow and Dark, keep the values Fusion gives them.
    QPalette palette = app.style()->standardPalette();
    const QColor face(223, 233, 245); // light blue window face
    const QColor button(207, 221, 238);
    const QColor text(21, 66, 139);
    const QColor light(250, 252, 255);
    const QColor mid(141, 178, 227);
    // The blue look is for what can be used; the Disabled group keeps the face but greys the
    // text, so that a control that cannot be used never looks as if it could.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, face);
        palette.setColor(group, QPalette::Button, button);
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::AlternateBase, QColor(238, 244, 251));
        palette.setColor(group, QPalette::Highlight, QColor(51, 153, 255));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::Light, light);
        palette.setColor(group, QPalette::Mid, mid);
    }
    // Disabled Base and AlternateBase take the window face instead of white, so a disabled input
    // field blends into the window.
    const QColor greyText(140, 144, 150);
    palette.setColor(QPalette::Disabled, QPalette::Window, face);
    palette.setColor(QPalette::Disabled, QPalette::Button, button);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    palette.setColor(QPalette::Disabled, QPalette::AlternateBase, face);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(160, 160, 160));
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, greyText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, greyText);
    palette.setColor(QPalette::Disabled, QPalette::Text, greyText);
    palette.setColor(QPalette::Disabled, QPalette::BrightText, greyText);
    palette.setColor(QPalette::Disabled, QPalette::PlaceholderText, greyText);
    palette.setColor(QPalette::Disabled, QPalette::Light, light);
    palette.setColor(QPalette::Disabled, QPalette::Mid, mid);
    // Without a colour group, setColor sets the role in every group, so tool tips look the same
    // whether or not a control is enabled.
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    app.setPalette(palette);

    // 8 pt at the 96 dpi the layout was drawn for: 11 pixels.
    QFont font;
    // Qt uses the first family in this list that is installed.
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Verdana"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("DejaVu Sans")});
    // A pixel size is fixed in pixels rather than in points, so the text keeps the 11 pixels the
    // fixed layout was drawn for, whatever dpi the screen reports.
    font.setPixelSize(11);
    app.setFont(font);
}

// Each widget's palette is copied, changed in one role and set back, so every other role still
// follows the application palette from applyLook.
void colourMainForm(Ui::MainForm1& form) {
    for (QLineEdit* field :
         {form.EProgress, form.EDuration, form.ETotCalc, form.ECutlosstotal, form.EBacktostock}) {
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, QColor(192, 192, 192));
        field->setPalette(palette);
    }
    // The object-name selector limits the border to the frame itself; a plain QFrame selector
    // would also reach any frames inside it.
    form.StartFrame->setStyleSheet(QStringLiteral("#StartFrame { border: 2px solid #0000ff; }"));
    QPalette barPalette = form.PB1->palette();
    // Highlight is the role Fusion fills the progress chunk with.
    barPalette.setColor(QPalette::Highlight, QColor(40, 211, 0));
    form.PB1->setPalette(barPalette);
    QPalette linkPalette = form.cxLabel1->palette();
    linkPalette.setColor(QPalette::WindowText, Qt::blue);
    form.cxLabel1->setPalette(linkPalette);
    // The label's own font is copied, so the family chosen in applyLook is kept and only the size
    // and the underline change.
    QFont linkFont = form.cxLabel1->font();
    linkFont.setPixelSize(13);
    linkFont.setUnderline(true);
    form.cxLabel1->setFont(linkFont);
}

// Reads each bar's Button and Mid colours and writes them into a style sheet as fixed colour
// names, so it must run after applyLook; a later palette change does not reach the bars. FormShow
// calls it on the first show.
void styleMainForm(Ui::MainForm1& form) {
    for (QFrame* bar : {form.StockBar, form.OrderBar, form.ResultBar, form.TotalsBar}) {
        const QPalette& palette = bar->palette();
        bar->setStyleSheet(
            QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; %4 }")
                .arg(bar->objectName(), palette.color(QPalette::Button).name(),
                     palette.color(QPalette::Mid).name(),
                     bar == form.TotalsBar ? QString() : QStringLiteral("border-bottom: none;")));
    }
}

} // namespace reelcut

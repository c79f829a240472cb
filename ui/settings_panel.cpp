// The Settings panel: its fields filled from the settings file and read back for a run.
#include "ui/settings_panel.h"

#include "ui/dialogs.h"
#include "ui/error_text.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSpinBox>
#include <QWidget>

namespace reelcut {

// The Method combo's index 1 stands for Optimise and any other index for Sweep; show() and
// method() map it the same way. The spin box's range is set before any value is shown, so a value
// from the file outside it is clamped.
SettingsPanel::SettingsPanel(QWidget* window) : QObject(window), m_window(window) {
    timeLimitField()->setRange(MethodSettings::kMinTimeLimitSeconds,
                               MethodSettings::kMaxTimeLimitSeconds);
    // The time limit is an optimisation's: with the sweep the field keeps its value, disabled.
    auto* methods = m_window->findChild<QComboBox*>(QStringLiteral("CBMethod"));
    // Enables the time limit only for Optimise. It runs once at the end so the field starts in the
    // right state without waiting for a signal.
    const auto follow = [this, methods] {
        timeLimitField()->setEnabled(methods->currentIndex() == 1);
    };
    connect(methods, &QComboBox::currentIndexChanged, this, follow);
    follow();
}

QSpinBox* SettingsPanel::timeLimitField() const {
    return m_window->findChild<QSpinBox*>(QStringLiteral("ETimeLimit"));
}

QSpinBox* SettingsPanel::field(const SettingInfo& info) const {
    return m_window->findChild<QSpinBox*>(QString::fromLatin1(info.field));
}

// A failed file status is reported first. The values from the file are still shown after it, each
// put into its field through the table's member pointer.
void SettingsPanel::show(const SettingsRead& read, const QString& iniFile) {
    if (!read.fileStatus) {
        Dialogs::error(m_window, errorText(read.fileStatus));
    }
    for (const SettingInfo& info : kSettingInfos) {
        field(info)->setValue(read.settings.*info.member);
    }
    m_window->findChild<QComboBox*>(QStringLiteral("CBMethod"))
        ->setCurrentIndex(read.method.method == PlanMethod::Optimise ? 1 : 0);
    timeLimitField()->setValue(read.method.timeLimitSeconds);
    // Taken back from the row rather than copied from read.method, because the spin box clamps to
    // its range. Otherwise a file limit above kMaxTimeLimitSeconds would count as a change at once
    // and be written back.
    m_shownMethod = method();
    // The settings' and the method's problems are reported together, one dialog each, naming the
    // settings file and the default used instead.
    std::vector<SettingProblem> problems = read.problems;
    problems.insert(problems.end(), read.methodProblems.begin(), read.methodProblems.end());
    for (const SettingProblem& problem : problems) {
        Dialogs::error(m_window,
                       QCoreApplication::translate("TMainForm1", "%1: %2\nThe default %3 is used.")
                           .arg(iniFile, errorText(problem.status))
                           .arg(QString::fromStdString(problem.defaultText)));
    }
}

CutSettings SettingsPanel::current() const {
    CutSettings settings;
    for (const SettingInfo& info : kSettingInfos) {
        QSpinBox* box = field(info);
        // Commits text still being typed so value() includes it.
        box->interpretText();
        settings.*info.member = box->value();
    }
    return settings;
}

// Reads the field's value without interpretText(). It falls back to the default only when the
// settings table has no minRest entry.
std::int64_t SettingsPanel::minRest() const {
    for (const SettingInfo& info : kSettingInfos) {
        if (info.member == &CutSettings::minRest) {
            return field(info)->value();
        }
    }
    return CutSettings{}.minRest;
}

MethodSettings SettingsPanel::method() const {
    QSpinBox* limit = timeLimitField();
    limit->interpretText();
    // Any index other than 1, -1 included, counts as Sweep.
    const int index = m_window->findChild<QComboBox*>(QStringLiteral("CBMethod"))->currentIndex();
    return {index == 1 ? PlanMethod::Optimise : PlanMethod::Sweep, limit->value()};
}

bool SettingsPanel::methodChanged() const {
    return method() != m_shownMethod;
}

} // namespace reelcut

#include "ui/settings_panel.h"

#include "ui/dialogs.h"
#include "ui/error_text.h"

#include <QCoreApplication>
#include <QSpinBox>
#include <QWidget>

namespace reelcut {

SettingsPanel::SettingsPanel(QWidget* window) : QObject(window), m_window(window) {}

QSpinBox* SettingsPanel::field(const SettingInfo& info) const {
    return m_window->findChild<QSpinBox*>(QString::fromLatin1(info.field));
}

void SettingsPanel::show(const SettingsRead& read, const QString& iniFile) {
    if (!read.fileStatus) {
        Dialogs::error(m_window, errorText(read.fileStatus));
    }
    for (const SettingInfo& info : kSettingInfos) {
        field(info)->setValue(read.settings.*info.member);
    }
    for (const SettingProblem& problem : read.problems) {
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
        box->interpretText();
        settings.*info.member = box->value();
    }
    return settings;
}

std::int64_t SettingsPanel::minRest() const {
    for (const SettingInfo& info : kSettingInfos) {
        if (info.member == &CutSettings::minRest) {
            return field(info)->value();
        }
    }
    return CutSettings{}.minRest;
}

} // namespace reelcut

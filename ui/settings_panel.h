// The Settings panel: the six cut settings and the Method row, shown from the file, read for a run.
#pragma once

#include "app/job_files.h"
#include "engine/job.h"

#include <QObject>
#include <QString>

class QSpinBox;
class QWidget;

namespace reelcut {

/// The six cut settings, one field each, found by the settings table's field names.
class SettingsPanel : public QObject {
public:
    explicit SettingsPanel(QWidget* window);

    /// Shows the settings and the method read from the settings file, and reports what could not
    /// be read (a value that is not a number or not a method falls back to its default).
    void show(const SettingsRead& read, const QString& iniFile);
    /// The settings as the fields hold them, a value still being typed included.
    CutSettings current() const;
    /// The minimum rest length as the field holds it.
    std::int64_t minRest() const;
    /// The method and its time limit as the Method row holds them.
    MethodSettings method() const;
    /// Whether the Method row holds other values than it showed from the settings file: only
    /// then is it remembered, so that a value the window could not show stays in the file.
    bool methodChanged() const;

private:
    QSpinBox* field(const SettingInfo& info) const;
    QSpinBox* timeLimitField() const;

    QWidget* m_window;
    MethodSettings m_shownMethod; ///< as show() put it in the Method row
};

} // namespace reelcut

// A region's heading in the form: its caption and a bevel line.
#pragma once

#include <QWidget>

namespace reelcut {

/// A region's heading: its caption followed by a horizontal bevel line.
class GroupHeader : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit GroupHeader(QWidget* parent = nullptr);
    QString text() const { return m_text; }
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

} // namespace reelcut

using reelcut::GroupHeader;

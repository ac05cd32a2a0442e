#pragma once
// The search line over the questions, "Найти": Enter finds the next
// question whose text, subject or answers hold the words, Shift+Enter the
// previous one, Esc closes the bar.

#include <QWidget>

class QLabel;
class QLineEdit;

namespace editor {

class FindBar : public QWidget {
    Q_OBJECT
public:
    explicit FindBar(QWidget* parent = nullptr);

    QString text() const;
    // Shows the bar with the focus in its line.
    void open();
    // "" clears; otherwise a short note such as "Не найдено".
    void setNote(const QString& note);

signals:
    void findNext(bool backwards);
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* line_;
    QLabel* note_;
};

}  // namespace editor

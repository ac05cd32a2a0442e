#pragma once
// The selected question as the game shows it: the game window's own
// controls, made by the same code as the game's, with the question in the
// question area, the answers on the four buttons, the question number above
// and its prize marked on the ladder. It only shows: it takes no clicks and
// no focus. What the game will cut is framed in red and named underneath.

#include <QWidget>

#include <array>

class QLabel;

namespace editor {

struct PreviewQuestion {
    int block = 0;  // 1 to 15; 0 shows an empty window
    QString question;
    std::array<QString, 4> answers;
    bool questionCut = false;
    std::array<bool, 4> answerCut{};
};

class GamePreview : public QWidget {
    Q_OBJECT
public:
    explicit GamePreview(QWidget* parent = nullptr);

    void showQuestion(const PreviewQuestion& question);

    // The game window's client area, for tests and screenshots.
    QWidget* gameArea() const { return client_; }
    QLabel* cutNote() const { return note_; }

private:
    class CutFrames;

    QWidget* client_;
    CutFrames* frames_;
    QLabel* note_;
};

}  // namespace editor

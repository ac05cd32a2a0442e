/*
 * Implements the Presentation calls for tests that run without a window. Each call converts its
 * Windows-1251 text to UTF-8 and stores the resulting state of the control in a public field. It
 * also appends a tagged line to `calls`, so a test can check both the final state and the order of
 * calls. showMessage also hands the text to onMessage when one is set.
 */
#include "tests/support/recording_view.h"

#include "runtime/cp1251.h"

namespace testing_support {

void RecordingView::showMessage(const std::string& text)
{
    const std::string utf8 = rtl::cp1251ToUtf8(text);
    calls.push_back("message:" + utf8);
    messages.push_back(utf8);
    if (onMessage)
        onMessage(utf8);
}

void RecordingView::setQuestionText(const std::string& text)
{
    questionText = rtl::cp1251ToUtf8(text);
    calls.push_back("question:" + questionText);
}

void RecordingView::setAnswerCaption(int n, const std::string& text)
{
    // at() throws std::out_of_range for any n outside 0 to 4, including a negative n, which wraps
    // to a huge index. A bad call therefore fails the test rather than writing past the array.
    captions.at(static_cast<std::size_t>(n)) = rtl::cp1251ToUtf8(text);
    calls.push_back("caption" + std::to_string(n) + ":" + captions[static_cast<std::size_t>(n)]);
}

void RecordingView::setQuestionLabel(const std::string& text)
{
    questionLabel = rtl::cp1251ToUtf8(text);
    calls.push_back("label:" + questionLabel);
}

void RecordingView::selectLadderRow(int row)
{
    selectedRow = row;
    calls.push_back("row:" + std::to_string(row));
}

void RecordingView::clearLadderSelection()
{
    selectedRow = -1;
    calls.push_back("clear-row");
}

void RecordingView::setLifelineLatched(int n, bool isLatched)
{
    // The same bounds check applies here, but there are only four lifelines, indexed 0 to 3.
    latched.at(static_cast<std::size_t>(n)) = isLatched;
    calls.push_back((isLatched ? "latch:" : "release:") + std::to_string(n));
}

void RecordingView::repaintLifeline(int n)
{
    calls.push_back("repaint:" + std::to_string(n));
}

}  // namespace testing_support

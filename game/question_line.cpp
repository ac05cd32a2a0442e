// The question line members of TForm1: decoding currentLine in place,
// splitting it into fields and finding the correct answer.

#include "game/tform1.h"

namespace game {

void TForm1::decodeLine()
{
    decodeInto(currentLine, scratch);
    currentLine.swap(scratch);
    scratch.clear();
}

void TForm1::splitFields()
{
    splitInto(currentLine, fields);
}

void TForm1::takeCorrectMark(int answerNo)
{
    if (takeMark(fields[static_cast<std::size_t>(2 + answerNo)]))
        correctAnswer = answerNo;
}

}  // namespace game

#pragma once
// The one catalogue of what the authoring tools tell people: the faults of
// questions, where they are, and why a file could not be read or written.
// Russian for the editors, and for the bank tool in the user's language; the
// editor's list and the bank tool word the same fault alike, from the same
// function below. The faults of the form of a file are in
// format_fault_texts.h. All texts are UTF-8.

#include "authoring/language.h"
#include "authoring/question_set.h"
#include "authoring/set_faults.h"

#include <string>
#include <vector>

namespace authoring {

// "Вопрос", "Тема", "Ответ A" ... "Верный ответ".
std::string fieldName(Field field, Language language);

// "блок 3, вопрос 12" (questions counted from 1 within their block).
std::string positionText(const Position& where, Language language);

// Where the fault is: its block, question and field, e.g. "Блок 3, вопрос
// 12, ответ B"; a fault of a block names the block alone.
std::string faultPlaceText(const SetFault& fault, const QuestionSet& set, Language language);

// What is wrong, e.g. "символа «😀» нет в кодировке Windows-1251".
std::string faultText(const SetFault& fault, const QuestionSet& set, Language language);

// The text of each kind of fault, from plain values; answers are counted
// from 0 (A). Each says how to mend it where that is clear.
std::string badCharacterText(const std::string& character, Language language);
std::string controlCharacterText(const std::string& character, Language language);
std::string starText(Language language);
std::string hashAnswerText(Language language);
std::string emptyQuestionText(Language language);
std::string emptyAnswerText(int answer, Language language);
// `answer` is the same as the `earlier` one.
std::string sameAnswersText(int answer, int earlier, Language language);
std::string noCorrectText(Language language);
// `letters`: the marked answers, e.g. "B, D".
std::string severalCorrectText(const std::string& letters, Language language);
// A read question set keeps the first of several marked answers.
std::string severalCorrectKeptText(Language language);
std::string emptyBlockText(int block, Language language);
// `amount` questions in `block`, `usual` in the other blocks of its bank;
// `counts`, each block's size from the bank's first, is listed when given.
std::string unequalBlocksText(int block, int amount, int usual, const std::vector<int>& counts, Language language);
// `other` names where the question is asked too: "line 3", "блок 7, вопрос 2".
std::string repeatedText(const std::string& other, Language language);
std::string questionTooLongText(int lines, int limit, Language language);
// `shown`, the answer's text, is quoted when not empty.
std::string answerTooWideText(int answer, const std::string& shown, int width, int limit, Language language);

// Place and text together, as a list of faults shows them.
std::string faultLine(const SetFault& fault, const QuestionSet& set, Language language);

// How to mend a character Windows-1251 lacks: "; write "x" instead" with a
// like character it holds ("x" for "×", "e" for "ē"), or "" when there is
// none to offer (an emoji, a Chinese character).
std::string characterMend(const std::string& character, Language language);

// How to mend an answer `amount` px wide with its letter where its button
// shows `limit`: "; shorten it by 13 px, about 2 letters".
std::string widthMend(int amount, int limit, Language language);

// Why a file operation failed, from its rtl::ioCode: "нет такой папки",
// "диск заполнен", ...
std::string ioReasonText(int ioCode, Language language);

}  // namespace authoring

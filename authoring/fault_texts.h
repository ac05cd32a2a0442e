#pragma once
// The one catalogue of what the authoring tools tell people: the faults of a
// question set, where they are, and why a file could not be read or
// written. Russian for the editors, English for the bank tool on an English
// system. All texts are UTF-8.

#include "authoring/question_set.h"
#include "authoring/set_faults.h"

#include <string>

namespace authoring {

enum class Language { Russian, English };

// "Вопрос", "Тема", "Ответ A" ... "Верный ответ".
std::string fieldName(Field field, Language language);

// "блок 3, вопрос 12" (questions counted from 1 within their block).
std::string positionText(const Position& where, Language language);

// Where the fault is: its block, question and field, e.g. "Блок 3, вопрос
// 12, ответ B"; a fault of a block names the block alone.
std::string faultPlaceText(const SetFault& fault, const QuestionSet& set, Language language);

// What is wrong, e.g. "символа «😀» нет в кодировке Windows-1251".
std::string faultText(const SetFault& fault, const QuestionSet& set, Language language);

// Place and text together, as a list of faults shows them.
std::string faultLine(const SetFault& fault, const QuestionSet& set, Language language);

// Why a file operation failed, from its rtl::ioCode: "нет такой папки",
// "диск заполнен", ...
std::string ioReasonText(int ioCode, Language language);

}  // namespace authoring

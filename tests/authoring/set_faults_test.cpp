// The faults of a question set as an author sees them in the editor's list
// (Russian) and from the bank tool (English), and that checking a keystroke
// at a time finds the same faults as checking the whole set.

#include "authoring/document.h"
#include "authoring/fault_texts.h"
#include "tests/authoring/set_builders.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace authoring;
using namespace authoring_testing;

namespace {

// The same fixed 10 px measure, handed to Document so that the width and height warnings are
// checked too.
struct Fonts {
    FixedMeasure measure;
    FitCheck fit{measure, measure};
};

// Gives one text per fault in the order the checker lists them. " (warning)" is appended to faults
// that do not block, so each case states both a fault's text and its weight.
std::vector<std::string> lines(const Document& d, Language language)
{
    std::vector<std::string> out;
    for (const SetFault& f : d.faults().all(d.set()))
        out.push_back(faultLine(f, d.set(), language) + (f.blocking() ? "" : " (warning)"));
    return out;
}

// change edits a copy of block 2's question. russian and english hold the expected lines, empty
// when there are none.
struct QuestionCase {
    const char* name;
    std::function<void(SetQuestion&)> change;
    std::vector<std::string> russian;
    std::vector<std::string> english;
};

TEST(SetFaults, OfOneQuestionAreTiedToItsFieldInBothLanguages)
{
    // "Rīga, Rīga" uses ī twice yet gives one line. "Ёлка" and "елка!" count as the same answer
    // despite case, ё and the final mark. The emoji gets no suggested replacement, while ī and ×
    // do.
    const QuestionCase cases[] = {
        {"a sound question", [](SetQuestion&) {}, {}, {}},
        {"an emoji",
         [](SetQuestion& q) { q.question = "Что это 😀?"; },
         {"Блок 2, вопрос 1, текст вопроса: символа «😀» нет в кодировке Windows-1251, в которой игра хранит вопросы"},
         {"Block 2, question 1, question text: \"😀\" has no Windows-1251 form"}},
        {"a Latin letter with a macron, named once though used twice",
         [](SetQuestion& q) { q.answers[2] = "Rīga, Rīga"; },
         {"Блок 2, вопрос 1, ответ C: символа «ī» нет в кодировке Windows-1251, в которой игра хранит вопросы; "
          "напишите вместо него «i»"},
         {"Block 2, question 1, answer C: \"ī\" has no Windows-1251 form; write \"i\" instead"}},
        {"a multiplication sign",
         [](SetQuestion& q) { q.question = "Сколько будет 2 × 3?"; },
         {"Блок 2, вопрос 1, текст вопроса: символа «×» нет в кодировке Windows-1251, в которой игра хранит вопросы; "
          "напишите вместо него «x»"},
         {"Block 2, question 1, question text: \"×\" has no Windows-1251 form; write \"x\" instead"}},
        {"a star in the subject",
         [](SetQuestion& q) { q.subject = "a*b"; },
         {"Блок 2, вопрос 1, тема: знак «*» недопустим: в банке он разделяет поля"},
         {"Block 2, question 1, subject: \"*\" would end the field early"}},
        {"a line break from a spreadsheet cell",
         [](SetQuestion& q) { q.question = "Первая\nвторая"; },
         {"Блок 2, вопрос 1, текст вопроса: перенос строки: такого знака не может быть в строке банка; замените его "
          "пробелом"},
         {"Block 2, question 1, question text: a line break, which a bank line cannot hold; put a space instead"}},
        {"an answer starting with #",
         [](SetQuestion& q) { q.answers[3] = "#5"; },
         {"Блок 2, вопрос 1, ответ D: ответ не может начинаться с «#»: так банк отмечает верный ответ"},
         {"Block 2, question 1, answer D: an answer must not start with \"#\": a bank marks the correct answer with it"}},
        {"empty question and answer (spaces count as empty)",
         [](SetQuestion& q) {
             q.question = "  ";
             q.answers[1] = "";
         },
         {"Блок 2, вопрос 1, текст вопроса: текст вопроса пуст", "Блок 2, вопрос 1, ответ B: ответ B пуст"},
         {"Block 2, question 1, question text: the question is empty", "Block 2, question 1, answer B: answer B is empty"}},
        {"two answers alike but for case and ё",
         [](SetQuestion& q) {
             q.answers[0] = "Ёлка";
             q.answers[3] = "елка!";
         },
         {"Блок 2, вопрос 1, ответ D: ответ D совпадает с ответом A"},
         {"Block 2, question 1, answer D: answers A and D are the same"}},
        {"no correct answer",
         [](SetQuestion& q) { q.correct = 0; },
         {"Блок 2, вопрос 1, верный ответ: не указан верный ответ"},
         {"Block 2, question 1, correct answer: no answer is marked correct"}},
        {"a caption too wide for its button is a warning",
         [](SetQuestion& q) { q.answers[0] = "шестнадцать букв"; },  // 3 + 16 characters of 10 px
         {"Блок 2, вопрос 1, ответ A: ответ A «шестнадцать букв» с буквой занимает 190 пикс., а на кнопке помещается 189: конец будет обрезан; сократите его на 1 пикс., это около 1 буквы (warning)"},
         {"Block 2, question 1, answer A: answer A \"шестнадцать букв\" is 190 px wide with its letter; an answer button shows 189; shorten it by 1 px, about 1 letter (warning)"}},
        {"a question too long for the area is a warning",
         [](SetQuestion& q) { q.question = std::string(8 * 39, 'x'); },  // 39 characters a line, 8 lines
         {"Блок 2, вопрос 1, текст вопроса: вопрос занимает 8 строк, а в окне игры видно 7: конец не будет виден (warning)"},
         {"Block 2, question 1, question text: the question takes 8 lines; the question area shows 7 (warning)"}},
    };
    Fonts fonts;
    for (const QuestionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Typed field by field into a sound set, as an author would.
        Document d(&fonts.fit);
        // evenSet(1) puts one question in each block, so the edited question is always "Блок 2,
        // вопрос 1" and the unchanged set has no faults of its own.
        QuestionSet set = evenSet(1);
        // correct is not among the text fields typed below, so the "no correct answer" case clears
        // it in the set before opening. The lambda's own change to correct is never carried over.
        if (c.name == std::string("no correct answer"))
            set.at(Position{2, 0}).correct = 0;
        d.openSet(std::move(set));
        const QuestionId id = d.set().block(2).front().id;
        // A copy of the stored question is changed, then every text field is typed back, unchanged
        // ones included. The faults therefore come from the document's edits rather than from
        // opening a faulty set.
        SetQuestion changed = *d.set().find(id);
        c.change(changed);
        for (const Field field : kTextFields)
            d.editField(id, field, changed.text(field));
        // Both lists come from the same document, so they must name the same faults in the same
        // order.
        EXPECT_EQ(lines(d, Language::Russian), c.russian);
        EXPECT_EQ(lines(d, Language::English), c.english);
    }
}

struct SetCase {
    const char* name;
    std::function<void(Document&)> change;
    std::vector<std::string> russian;
};

TEST(SetFaults, OfBlocksAndRepeatsNameTheCountsAndTheOtherQuestion)
{
    // From evenSet(2), emptying block 9 takes two removals. bank0.txt holds blocks 1–5 and
    // bank.txt blocks 6–15. So a third question in block 3 is weighed against blocks 1–5 only, and
    // a move from 6 to 15 puts both out of step with the rest of bank.txt. "q1.1!" matches "Q1.1"
    // despite case and punctuation, and each of the pair names the other.
    const SetCase cases[] = {
        {"an empty block",
         [](Document& d) {
             d.removeQuestion(d.set().block(9).front().id);
             d.removeQuestion(d.set().block(9).front().id);
         },
         {"Блок 9: в блоке 9 нет вопросов, а игра берёт из него вопрос 9"}},
        {"one block of bank0.txt longer than the others",
         [](Document& d) { d.addQuestion(3, 0, sound("new")); },
         {"Блок 3: в блоке 3 — 3 вопроса, а в других блоках bank0.txt — по 2 (блоки 1–5: 2, 2, 3, 2, 2): игра делит банк на "
          "равные блоки, поэтому во всех его блоках вопросов должно быть поровну"}},
        {"a question moved between blocks of bank.txt leaves two unequal",
         [](Document& d) { d.moveToBlock(d.set().block(6).front().id, 15); },
         {"Блок 6: в блоке 6 — 1 вопрос, а в других блоках bank.txt — по 2 (блоки 6–15: 1, 2, 2, 2, 2, 2, 2, 2, 2, 3): игра "
          "делит банк на равные блоки, поэтому во всех его блоках вопросов должно быть поровну",
          "Блок 15: в блоке 15 — 3 вопроса, а в других блоках bank.txt — по 2 (блоки 6–15: 1, 2, 2, 2, 2, 2, 2, 2, 2, 3): игра "
          "делит банк на равные блоки, поэтому во всех его блоках вопросов должно быть поровну"}},
        {"the same question twice, in other words' case and punctuation",
         [](Document& d) { d.editField(d.set().block(7).back().id, Field::Question, "q1.1!"); },
         {"Блок 1, вопрос 1, текст вопроса: такой же вопрос уже есть: блок 7, вопрос 2",
          "Блок 7, вопрос 2, текст вопроса: такой же вопрос уже есть: блок 1, вопрос 1"}},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.name);
        Document d;
        d.openSet(evenSet(2));
        c.change(d);
        EXPECT_EQ(lines(d, Language::Russian), c.russian);
        // Undoing every step must bring back the fault-free evenSet, so each fault above comes
        // from the change alone.
        while (d.canUndo())
            d.undo();
        EXPECT_TRUE(lines(d, Language::Russian).empty()) << "undo takes the fault away";
    }
}

// A new document holds no questions, so each of the 15 blocks gives an empty-block fault, and all
// of them block saving.
TEST(SetFaults, AnEmptySetHasEveryBlockEmpty)
{
    Document d;
    const auto found = d.faults().all(d.set());
    ASSERT_EQ(found.size(), 15u);
    EXPECT_EQ(d.faults().blockingCount(), 15u);
    EXPECT_EQ(faultLine(found.back(), d.set(), Language::English),
              "Block 15: block 15 holds no questions; question 15 of a game is drawn from it");
}

TEST(SetFaults, KeptUpKeystrokeByKeystrokeMatchACheckFromScratch)
{
    Fonts fonts;
    Document d(&fonts.fit);
    d.openSet(evenSet(3));
    // The fixed seed 7 makes the 400 random steps the same on every run, so a failing step can be
    // repeated.
    std::mt19937 random(7);
    // Texts chosen to cause faults: empty text, copies of Q1.1 and Q2.2 differing in case, '#',
    // '*', an emoji, ё against Ё, and a 40-letter string too wide for an answer button.
    const std::vector<std::string> texts{"", "Q1.1", "q1.1", "#x", "a*b", "😀", "Q2.2", "ёлка", "Ёлка", std::string(40, 'w')};
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    for (int step = 0; step < 400; ++step) {
        const int block = static_cast<int>(pick(15)) + 1;
        // An empty block gets a question first, so the index picked below always lies within the
        // block.
        if (d.set().block(block).empty()) {
            d.addQuestion(block, 0);
            continue;
        }
        const QuestionId id = d.set().block(block)[pick(d.set().block(block).size())].id;
        // Values 0 to 2 remove, move or undo. The other three of the six values edit a random text
        // field, so about half the steps type text.
        switch (pick(6)) {
        case 0:
            d.removeQuestion(id);
            break;
        case 1:
            d.moveToBlock(id, static_cast<int>(pick(15)) + 1);
            break;
        case 2:
            d.undo();
            break;
        default:
            d.editField(id, kTextFields[pick(kTextFields.size())], texts[pick(texts.size())]);
        }
        // A new checker reset on the current set is the reference. The document's kept-up faults
        // and both of its counts must equal the reference after every step.
        FaultChecker fresh(&fonts.fit);
        fresh.reset(d.set());
        ASSERT_EQ(d.faults().all(d.set()), fresh.all(d.set())) << "step " << step;
        ASSERT_EQ(d.faults().blockingCount(), fresh.blockingCount()) << "step " << step;
        ASSERT_EQ(d.faults().warningCount(), fresh.warningCount()) << "step " << step;
    }
}

}  // namespace

// The template shipped for one's own fifteen questions: it checks clean,
// and the banks built from it alone ask its fifteen questions, in its
// order, in every game.

#include "authoring/input_files.h"
#include "authoring/source_reader.h"
#include "game/tform1.h"
#include "runtime/cp1251.h"
#include "tests/bank_tool_fixture.h"
#include "tests/support/recording_view.h"

#include <filesystem>

using namespace bank_tool_testing;
using testing_support::RecordingView;
using testing_support::ScratchDir;

// The template is first parsed with the authoring core, which must find no faults and exactly 15
// questions. The tool's check and build must then agree with it.
TEST(Template, ItsFifteenQuestionsComeInOrderInEveryGame)
{
    const std::string templatePath = VORNAKS_TEMPLATE;
    authoring::Faults faults;
    const auto source = authoring::parseSource(templatePath, authoring::readInput(templatePath).lines, faults);
    ASSERT_TRUE(faults.empty());
    ASSERT_EQ(source.questions.size(), 15u);

    ScratchDir dir;
    const ToolRun check = runTool({"check", templatePath});
    EXPECT_EQ(check.status, 0) << check.err;
    EXPECT_EQ(check.err, "");
    // The game form below reads the banks this build writes.
    ASSERT_EQ(runTool({"build", templatePath}).status, 0);

    RecordingView view;
    game::TForm1 form{view};
    form.FormActivate();
    // Three games in a row, each started by Label1Click. The view holds UTF-8, so the cp1251
    // source text is converted before comparing. correct() is 1-based, and 1 to 4 map to BitBtn1
    // to BitBtn4.
    for (int round = 1; round <= 3; ++round) {
        form.Label1Click();
        for (std::size_t k = 0; k < 15; ++k) {
            const authoring::Question& q = source.questions[k];
            ASSERT_EQ(view.questionText, rtl::cp1251ToUtf8(q.text)) << "game " << round << ", question " << k + 1;
            EXPECT_EQ(view.captions[1], "A: " + rtl::cp1251ToUtf8(q.answers[0]));
            switch (q.correct()) {
            case 1: form.BitBtn1Click(); break;
            case 2: form.BitBtn2Click(); break;
            case 3: form.BitBtn3Click(); break;
            case 4: form.BitBtn4Click(); break;
            }
        }
        // After fifteen right answers the game is over and shows the top prize message.
        EXPECT_FALSE(form.gameActive) << "game " << round << " is won";
        EXPECT_EQ(view.messages.back(), "Молодец! Совершенно верно! Есть 1000000 баллов");
    }
}

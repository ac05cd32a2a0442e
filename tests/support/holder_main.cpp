// test_holder: does to a file in the current folder what a second program
// or a second copy of the game would (open it for reading, open it for
// writing, or start a game and so open the game list), writes "1" to its
// output once it holds it ("0" if it could not), and keeps it until its
// input is closed.
//
//   test_holder read NAME | write NAME | game

#include "game/tform1.h"
#include "runtime/text_file.h"
#include "tests/support/null_view.h"

#include <exception>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <string>

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    rtl::TextFile file(argc > 2 ? argv[2] : "");
    testing_support::NullView view;
    game::TForm1 form(view);
    try {
        if (mode == "read") {
            file.reset();
        } else if (mode == "write") {
            file.rewrite();
            file.writeLn("half-written");
        } else if (mode == "game") {
            form.FormActivate();
            form.Label1Click();
            if (!form.gameActive)
                throw std::runtime_error("Start did not start a game");
        } else {
            throw std::runtime_error("usage: test_holder read NAME | write NAME | game");
        }
    } catch (const std::exception& e) {
        std::cerr << "test_holder: " << e.what() << '\n';
        std::cout << '0' << std::flush;
        return 1;
    }
    std::cout << '1' << std::flush;
    std::cin.ignore(std::numeric_limits<std::streamsize>::max());
    if (file.isOpen())
        file.close();
    return 0;
}

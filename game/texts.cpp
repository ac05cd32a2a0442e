/*
 * Builds every player-facing string once, converting each UTF-8 literal to Windows-1251, and
 * returns the same object from each call to texts().
 */
#include "game/texts.h"

#include "runtime/cp1251.h"

namespace game {

namespace {

Texts makeTexts()
{
    // Written here in UTF-8 for the reader; converted once to the engine's
    // Windows-1251.
    const auto t = rtl::utf8ToCp1251;
    // The contact address is appended after conversion as it stands; its characters are all ASCII,
    // whose bytes are the same in both encodings.
    return Texts{
        .questionLabel = t("Вопрос № "),
        .correctAnswer = t("Молодец! Совершенно верно! Есть "),
        .points = t(" баллов"),
        .win = t("Все! Поздравляю! Вы выиграли 1 000 000 баллов"),
        .wrongAnswer = t("Как сильно вы ошибаетесь! Ваш выигрыш сегодня составил "),
        .stop = t("Чтож не хотите играть дальше - до свидания! Вы выиграли "),
        .stopEnd = t(" баллов."),
        .newGameHint = t("Для начала новой игры нажми \"Старт\""),
        .audience = t("Голоса распределились так: A-"),
        .phoneDontKnow = t("Я не знаю правильного ответа!"),
        .phoneAnswer = t("Я считаю правильным ответ "),
        .about = t("Программа \"Ворнакс 1.1\" - вариант телевизионной игры \"Брентолия\"."),
        .author = t("Программа \"Ворнакс 1.1\". Автор: команда разработчиков \"Ворнакс\", 2026 год. E-mail: ") +
                  kContactEmail,
        .editing = t("Для того, чтобы получить возможность самим подготовить варианты вопросов свяжитесь со мной. ") +
                   kContactEmail,
    };
}

}  // namespace

const Texts& texts()
{
    // Built on the first call only, and the language initialises a local static exactly once even
    // when first calls overlap.
    static const Texts instance = makeTexts();
    return instance;
}

}  // namespace game

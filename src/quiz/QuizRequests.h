#pragma once

// What the Quiz menu opens: a new game for each request, beside those open, and the one
// quiz editor, brought forward once open. (The score board takes its own request.)

struct QuizRequest
{
    static constexpr const char *kWindow = "frmQuiz";
    static constexpr bool kNewEach = true;
};

struct QuizMakerRequest
{
    static constexpr const char *kWindow = "frmQuizMaker";
};

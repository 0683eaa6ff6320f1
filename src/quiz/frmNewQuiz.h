#pragma once

#include "platform/forms/Asked.h"

class QLabel;
class QLineEdit;
class QPushButton;

// New Quiz, as the quiz editor opens it.
struct NewQuizRequest
{
    static constexpr const char *kWindow = "frmNewQuiz";
};

// New Quiz: makes an empty quiz file in the program's folder with the structure of the
// current one, and offers to make it the current quiz.
class frmNewQuiz : public Form, public Serves<NewQuizRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = NewQuizRequest::kWindow;
    frmNewQuiz();

    void serve(const NewQuizRequest &) override {}

    QLabel *Label1 = nullptr;
    QLineEdit *txtDBName = nullptr;
    QPushButton *cmdCreate = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    void Form_Load() override;

private:
    void txtDBName_Change();
    void cmdCreate_Click();
    void offerSwitch(const QString &typed, const QString &path);
};

#pragma once

#include "platform/forms/MessageService.h"

#include <QList>
#include <QStringList>

#include <functional>

// Answers the program's message and input boxes in a test: every box is recorded, and
// answered from the queue of answers the test gave. A box with no answer left is
// recorded as unexpected and answered with its first button.
class MessageScript : public MessageService
{
public:
    MessageScript();
    ~MessageScript() override;

    void answer(int vbAnswer) { m_answers.append(vbAnswer); }
    void type(const QString &text) { m_typed.append(text); }

    int msgBox(const MessageBoxRequest &request) override;
    QString inputBox(const InputBoxRequest &request) override;

    // Runs as each box comes up, before it is answered: what the world does while the
    // user reads it.
    std::function<void(const MessageBoxRequest &)> whileShown;
    // Runs as each input box comes up, before it is answered.
    std::function<void(const InputBoxRequest &)> whileAsked;
    // Each box also comes up as the program's real boxes do: a modal window of its own over
    // the active window, running its own event loop until a key press of Return closes it.
    // The script still answers it.
    bool modalWindows = false;

    QList<MessageBoxRequest> shown;
    QList<InputBoxRequest> asked;
    QStringList unexpected;

    // The texts of the boxes shown, in order.
    QStringList texts() const;
    // Whether exactly one box was shown, and it told that the catalogue could not be read,
    // in the engine's words (which name the table, when one is given).
    bool toldUnreadable(const QString &table = QString()) const;
    int pendingAnswers() const { return int(m_answers.size()); }
    void clear();

private:
    QList<int> m_answers;
    QStringList m_typed;
};

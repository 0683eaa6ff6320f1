#pragma once

#include <QComboBox>
#include <QPointer>

// A drop-down list whose text is set by completion instead of free typing: each typed
// character is added to the text in front of the selection, the first entry that begins
// with the result (case ignored) is chosen, written as the entry is written, with its
// untyped rest selected. A character that continues no entry changes nothing. Enter moves
// to the next control; F2, Backspace and the Left arrow empty the text. Choosing an entry
// or leaving the list closes it. The toolkit's own completer and the adding of typed text
// on Enter are switched off: only this rule acts.
class TypeAheadCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit TypeAheadCombo(QWidget *parent = nullptr);

    void setNextControl(QWidget *next) { m_next = next; }
    QWidget *nextControl() const { return m_next; }

    // The first entry that begins with the text, case ignored; -1 when none does.
    int findPrefix(const QString &prefix) const;
    // Replaces the entries, kept in alphabetical order (case ignored); the text is emptied.
    void setEntries(const QStringList &entries);
    // The same for long lists (a catalogue's every title): the entries are held in a light
    // model, and a list that comes already in order is not sorted again.
    void setManyEntries(const QStringList &entries);
    // Chooses the entry equal to the text (case ignored); a text that is no entry stays
    // as the list's text. Returns the entry's position, or -1.
    int selectMatching(const QString &text);

    // Called after a completion found an entry (a window may add a step of its own).
    std::function<void()> afterFound;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void complete(QChar typed);
    QPointer<QWidget> m_next;
};

#pragma once

#include "platform/grid/GridRowSource.h"

#include <QComboBox>
#include <QHash>
#include <QPointer>

#include <functional>
#include <memory>

// A drop-down list whose text is set by completion instead of free typing: each typed
// character is added to the text in front of the selection, the first entry that begins
// with the result (case ignored) is chosen, written as the entry is written, with its
// untyped rest selected. A character that continues no entry changes nothing. Enter moves
// to the next control; F2, Backspace and the Left arrow empty the text. Choosing an entry
// or leaving the list closes it. A list that receives the focus has its whole text
// selected, however the focus came (Tab, Enter, the window opening or coming back), so the
// first character typed starts a new choice; only a click places the caret where it lands.
// Leaving it with the text of an entry other than the one chosen chooses that entry. The
// toolkit's own completer and the adding of typed text on Enter are switched off: only this
// rule acts.
class TypeAheadCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit TypeAheadCombo(QWidget *parent = nullptr);

    void setNextControl(QWidget *next) { m_next = next; }

    // The first entry that begins with the text, case ignored; -1 when none does.
    int findPrefix(const QString &prefix) const;
    // Replaces the entries, kept in alphabetical order (case ignored); the text is emptied.
    void setEntries(const QStringList &entries);
    // Entries that each stand for a record, given with its key (an artist's ID). Given
    // again after the records changed, the entry that was chosen keeps its record: one
    // renamed since is chosen under its new name; a text that was no entry stays. A list
    // given for a new choice (keepChoice false) starts with its text empty.
    void setKeyedEntries(const QList<std::pair<qint64, QString>> &entries, bool keepChoice = true);
    // For long lists (a catalogue's every title): the entries are a column of rows that
    // come already in the list's order, read only as the list shows them; the first entry
    // that begins with a text is found by `findPrefix` (its row, or -1) instead of a walk
    // down the list. The text is emptied.
    void setEntrySource(std::shared_ptr<GridRowSource> rows, int column,
                        std::function<int(const QString &)> findPrefix);
    // Chooses the entry equal to the text (case ignored); a text that is no entry stays
    // as the list's text. Returns the entry's position, or -1.
    int selectMatching(const QString &text);
    // New entries for a list the user is choosing from: what was chosen or typed stays its
    // text, matched to an entry where one is equal to it (case ignored).
    void refill(const QStringList &entries);

    // Called after a completion found an entry (a window may add a step of its own).
    std::function<void()> afterFound;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void complete(QChar typed);
    // The entry whose text is `text`, case and all; -1 when none is.
    int entryOf(const QString &text) const;
    // On leaving: the entry of the text left, when it is not the one chosen.
    void chooseEntryOfText();
    QHash<QString, qint64> m_keys; // each keyed entry's record, by its name in lower case
    QPointer<QWidget> m_next;
    std::function<int(const QString &)> m_findPrefix;
};

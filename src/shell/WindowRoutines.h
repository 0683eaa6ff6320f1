#pragma once

#include "platform/forms/Busy.h"
#include "stores/NoteStore.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class Database;
class Form;
struct DbError;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTextEdit;
class QWidget;

// Routines every window uses.

// Centres the window horizontally on the screen and 300 twips above the vertical centre.
// The screen's size counts for every window, a child window too, whose position counts
// from the main window's inner area; there a window too large for the screen keeps its top
// left edges in the inner area.
void CenterForm(Form *window);
// The arithmetic: each difference rounded half to even, then halved toward zero.
int centeredOffsetTwips(double screenTwips, double windowTwips);

// The warning that a required field is empty; the caller then puts the focus on it.
void MandatoryFieldMessage(const QString &fieldName);

// Another part's window, opened for the tag: the tag is handed over only when the window
// can come, so that it never waits in CallerTag for a window that cannot.
Form *OpenSharedWindow(const QString &window, const QString &tag, bool modal);
// A notes list (of an album, artist or loan window, or of the notes window itself): the
// owner's notes in record order, one line each, every line carrying its note's row id.
// An owner key that is not valid lists nothing; a catalogue that cannot be read leaves the
// list as it was.
void FillNotesList(QListWidget *list, NoteStore::Owner owner, const QVariant &ownerKey);
// A click on a line of an owner's notes list: the line and its note's row id go to the
// notes window that show opens, so that exactly that note opens; what it did not take is
// dropped afterwards.
void ShowClickedNote(QListWidget *list, const std::function<void()> &show);

// A modeless shared window that reads its tag only as it loads: when it is loaded already
// it is only brought forward, and a tag its window does not take never stays waiting in
// CallerTag for whichever window reads it next.
Form *ShowLoadingWithTag(const QString &window, const QString &tag);

// The tag a date field's leave rule compares with its own calendar tag: CallerTag while it
// waits for the calendar. The calendar takes the tag over as it loads, before the focus
// has left the field, so while the focus is leaving for the calendar the field's own tag
// stands in: a double-click on a partly typed date opens the calendar without a refusal,
// and a save still settles the text afterwards.
QString CalendarCallerTag(const QString &fieldTag);

// The sound-alike search for the tag; the ID its label (lblID, or another) shows when the
// user chose a record, nothing when the search was cancelled or closed.
std::optional<qint64> ChooseBySoundex(const QString &tag, const QString &idLabel = QStringLiteral("lblID"));

// The one way a window tells the main window about itself: its commands and state for the
// Data menu and the toolbar (nothing without a main window; when activating, nothing unless
// the window is the one in front), and the Window menu's arrange and close items shown or
// hidden. No window calls the main window's menu procedures itself.
void ReportWindowState(QWidget *window, bool activating = true);
void EnableMainMenus();
void DisableMainMenus();
// A main-window menu item enabled again (a window that disabled it unloads).
void EnableMainMenuItem(const char *item);

// A mandatory box left blank: emptied, the mandatory-field warning naming it, and the
// focus back in it. True when the box holds text.
bool RequireText(QLineEdit *box, const QString &fieldName);
bool RequireText(QTextEdit *box, const QString &fieldName);

// The ID of the recorded artist that an artist list names: found by the exact name, case
// ignored, never by a pattern. A name no artist has (pasted, or left after Delete) is
// refused with a warning and the focus goes back to the list; the ID is then invalid.
// A catalogue that cannot be read is no such refusal: the ID is invalid, nothing is said,
// and the engine's error is put in unreadable, for the caller's own failed-save message.
// A name found is put back into the list as the artist is recorded ("nina simone " becomes
// "Nina Simone"), so that the copy of the name a save stores is the artist's own.
QVariant RecordedArtistId(QComboBox *list, DbError *unreadable);

// A caption (a label, check box or option button) grown, never shrunk, to show its whole
// text and check mark when the program's font needs more room than it was placed in: a
// right-aligned label keeps its right edge (as long as the window's left edge allows), any
// other caption its left edge; a taller caption keeps its vertical centre.
void FitCaption(QWidget *caption);
// The same for every check box and option button inside `controls`.
void FitCaptions(QWidget *controls);
// The control that follows a left-aligned caption on its line starts at least a blank after
// the caption's text: a font wider than the layout's would run the two together. It moves
// right and keeps its right edge.
void KeepClearOfCaption(const QLabel *caption, QWidget *next);
// A text box widened, keeping its left edge, until the sample shows whole inside its frame.
void FitTextBox(QLineEdit *box, const QString &sample);

// The wait text of a long load: the hourglass, status-bar panel 1 showing the text and one
// yield to the message loop; the panel's text and the pointer come back afterwards.
class WaitText
{
public:
    explicit WaitText(const QString &text);
    ~WaitText();
    WaitText(const WaitText &) = delete;
    WaitText &operator=(const WaitText &) = delete;

private:
    WaitCursor m_wait; // first in, last out: the pointer comes back after the text
    QString m_kept;
};

// Makes an opened catalogue ready for the windows: the indexes an older file lacks are
// added (see CatalogIndexes), under the hourglass, as on a large catalogue that takes a
// while, once.
void PrepareCatalog(const Database &db);

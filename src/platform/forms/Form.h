#pragma once

#include "NoticeRouting.h"
#include "Showing.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

#include <QAbstractButton>
class CatalogChanges;
class Database;
class QDialog;
class QMdiSubWindow;

// A window of the program with the life cycle its handlers rely on:
//
//   Form_Load        once per instance, on first Load/Show/ShowModal;
//   Form_Activate    when it becomes the active child window (or, for a modal dialog,
//                    when it is shown); the window losing activation gets its
//                    Form_Deactivate first;
//   Form_QueryUnload may cancel an unload (close box, Window menu, Unload());
//   Form_Unload      may cancel too; then the window is destroyed;
//   Form_Resize      after each change of size.
//
// A child window is hosted in the main window's MDI area; any window can be shown as a
// modal dialog, and ShowModal returns when it is hidden or unloaded. Enter presses the
// button that has the focus, elsewhere the default button; Esc presses the cancel button,
// as set by the window. A window shown in front has the focus inside it, with its frame
// shown; the keys every window shares (access keys, Ctrl+F4, ...) are in Keyboard.h.
class Form : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Child, Dialog };
    // How an unload was asked for, passed to Form_QueryUnload.
    enum UnloadMode { FormControlMenu = 0, FormCode = 1, AppWindows = 2, FormMDIForm = 4 };

    explicit Form(const QString &name, Kind kind = Kind::Child);
    ~Form() override;

    QString name() const { return objectName(); }
    Kind kind() const { return m_kind; }
    bool isLoaded() const { return m_loaded; }

    void Load();
    // A child window: shown in the MDI area and made active (brought forward when shown
    // already). A dialog window: shown modeless on top.
    void Show();
    void ShowModal();
    void Hide();
    // Runs Form_QueryUnload and Form_Unload; false when either cancelled.
    bool Unload(UnloadMode mode = FormCode);

    void setCaption(const QString &caption);
    QString caption() const;
    // A passing state the title bar shows after the caption ("- (cannot be read)"); the
    // caption itself stays as it was set. Empty: none.
    void setCaptionNote(const QString &note);
    QString captionNote() const { return m_captionNote; }
    QWidget *host() const;
    bool isMinimized() const;
    void setMinimized(bool minimized);

    // The frame around the inner area of a sizeable window, in twips: the outer size is
    // the inner size plus these.
    static constexpr int kBorderWidthTwips = 120;
    static constexpr int kBorderHeightTwips = 405;

    // Outer size and place of the window, in twips. A place given before the window is
    // first shown (as its load handler centres it) is where its frame opens.
    int leftTwips() const;
    int topTwips() const;
    int widthTwips() const;
    int heightTwips() const;
    void moveTwips(int left, int top);
    void resizeTwips(int width, int height);
    // The inner area; a fixed window keeps this size whatever the user does.
    void setClientSizeTwips(int width, int height);
    void setFixedClientSizeTwips(int width, int height);
    // Its controls are placed in twips, not by a layout: the size it was given is the size
    // it wants, so a frame around it opens at that size.
    QSize sizeHint() const override { return size(); }
    // A fixed child window offers its minimise button unless told otherwise (a fixed
    // dialog border has none).
    void setMinButton(bool shown) { m_minButton = shown; }

    // Places a control in twips (left, top, width, height).
    static void place(QWidget *control, int left, int top, int width, int height);
    // What stops the handlers of a window's controls as it closes for good, before the focus
    // is moved off them and they are taken down half destroyed. The layer that gives controls
    // their handlers sets it as it gives the first: a window has none to stop before that.
    static void setControlsStopper(void (*stopWithin)(QWidget *window));

    void setDefaultButton(QAbstractButton *button) { m_defaultButton = button; }
    QAbstractButton *defaultButton() const { return m_defaultButton; }
    void setCancelButton(QAbstractButton *button) { m_cancelButton = button; }
    // The button that closes the window: a click unloads it.
    void setCloseButton(QAbstractButton *button);
    // When the main window's Window menu offers its arrangement items for this window,
    // declared as the window is built: from its load until it unloads, or from its load
    // while it is in front (hidden each time it goes behind). Either way they show again
    // each time it comes to the front.
    enum class WindowMenus { None, WhileOpen, WhileInFront };
    void setWindowMenus(WindowMenus when) { m_windowMenus = when; }
    // The help topic F1 opens while the focus is in this window; 0 for none.
    void setHelpContextID(int contextId) { m_helpContextId = contextId; }

    // The file what the window shows is read from and written to: the catalogue the windows
    // show, unless the window says it follows the quiz file. A notice of any other file
    // reaches none of what it shows.
    using File = NoticeRouting::File;
    void followFile(File file) { m_file = file; }
    File followedFile() const { return m_file; }
    // The open database of that file, as the window run time hands it to the window when it
    // is made: it follows the file from one opened to the next, so the window asks it each
    // time it reads or writes (its stores are made on it), never keeping a copy.
    const Database &database() const;
    // What the window shows of that file, each a read and a show declared once (a Showing
    // declares itself as it is made, and goes as it goes). The run time reads each one
    // once the window has loaded (unless it was read already), again on each notice that
    // touches it (in the order declared, what hangs on another after it), and, while it
    // could not be read, each time the window comes to the front.
    void addShowing(Showing &showing);
    void removeShowing(Showing &showing);
    const QList<Showing *> &showings() const { return m_showings; }
    // Whether the caption says so while what the window shows cannot be read.
    void setCaptionNoteWhileUnreadable(bool note) { m_noteUnreadable = note; }
    // Whether anything the window shows could not be read when last read.
    bool showsUnreadable() const;
    // Reads it again now, with what hangs on it.
    void reread(Showing &showing, Showing::Telling telling = Showing::Telling::OnChange)
    {
        rereadDue(QList<Showing *>{&showing}, telling);
    }
    // Reads again what could not be read, told as `telling` says: false when everything
    // could be read, and nothing was read.
    bool rereadUnreadable(Showing::Telling telling);
    // What a showing's read gave: a window that finds it cannot read tells the user once
    // (each time, where `telling` says so); the state of what it shows is shown again.
    void showingRead(const Showing &showing, const Outcome &read, Showing::Telling telling);
    // The notice the window is following now, while its showings are read for it (none
    // otherwise): this program's own write, or everything (another program's, say).
    const CatalogChanges *noticeFollowed() const { return m_noticeFollowed; }

    // Called by the run time.
    void activate();
    void deactivate();
    // Whether a notice concerns what this window shows; if so, each showing it touches is
    // read again (with what hangs on it), the only way a window follows. Another window (or
    // this one, or a routine with no window) committed the changes; the run time then sets
    // the main window's menus and toolbar once, for the window in front only, so a window
    // never reports its own state from there. True when it was told.
    bool followChanges(const CatalogChanges &changes);
    // How many notices the window has been told: a window that wrote sees by it whether the
    // notice of its write reached it.
    int noticesFollowed() const { return m_noticesFollowed; }

protected:
    virtual void Form_Load() {}
    // Once Form_Load has run (and not unloaded the window): what a kind of window does for
    // every window of its kind as it loads.
    virtual void afterLoad() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_QueryUnload(bool &cancel, int unloadMode)
    {
        Q_UNUSED(cancel);
        Q_UNUSED(unloadMode);
    }
    virtual void Form_Unload(bool &cancel) { Q_UNUSED(cancel); }
    virtual void Form_Resize() {}
    // Each time the window is shown, loaded already or not, after Form_Load.
    virtual void beforeShow() {}
    // Says that the catalogue could not be read (by default in the catalogue's words).
    virtual void tellUnreadable(const DbError &error) const;
    // What acts on what is shown, on or off as it could be read or not; the caption says so
    // where the window asked it to (setCaptionNoteWhileUnreadable).
    virtual void showReadState(bool readable);

    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QDialog *dialogHost();
    // The focus lies inside the window shown in front, and its frame shows.
    void showFocus();
    void attachToMdi();
    void prepareControls();
    // Once the window is going away: its controls' handlers stopped, the focus moved off
    // them and its frames no longer watched.
    void closeForGood();

    Kind m_kind;
    bool m_loaded = false;
    bool m_loading = false;
    bool m_unloading = false;
    bool m_closed = false;
    bool m_fixed = false;
    bool m_minButton = true;
    int m_helpContextId = 0;
    WindowMenus m_windowMenus = WindowMenus::None;
    QString m_caption;
    QString m_captionNote;
    // The place given before the frame was made, in pixels; the frame opens there.
    std::optional<QPoint> m_place;
    QPointer<QMdiSubWindow> m_sub;
    QPointer<QDialog> m_dialog;
    QPointer<QAbstractButton> m_defaultButton;
    QPointer<QAbstractButton> m_cancelButton;
    // The control of this window that last had the keys.
    QPointer<QWidget> m_lastFocus;
    // Reads what is shown and not read yet, once the window has loaded.
    void readShowings();
    // Reads again each of `due`, in the order declared, with what hangs on what was read.
    void rereadDue(const QList<Showing *> &due, Showing::Telling telling,
                   const CatalogChanges &after = Showing::noNotice());

    File m_file = File::Catalog;
    const NoticeRouting &m_files;
    QList<Showing *> m_showings;
    bool m_toldUnreadable = false; // the user was told it cannot read, and it still cannot
    bool m_noteUnreadable = false;
    std::optional<bool> m_readableShown;
    const CatalogChanges *m_noticeFollowed = nullptr;
    int m_noticesFollowed = 0;
};

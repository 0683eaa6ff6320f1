#pragma once

#include "NoticeRouting.h"
#include "Showing.h"

#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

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
    // Modeless: a child window in the MDI area, made active; a dialog window on top.
    void Show();
    void ShowModal();
    void Hide();
    // Runs Form_QueryUnload and Form_Unload; false when either cancelled.
    bool Unload(UnloadMode mode = FormCode);

    void setCaption(const QString &caption);
    QString caption() const { return m_caption; }
    // A passing state the title bar shows after the caption ("- (cannot be read)").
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
    // The inner area; a fixed window keeps it whatever the user does.
    void setClientSizeTwips(int width, int height);
    void setFixedClientSizeTwips(int width, int height);
    // Its controls are placed in twips, not by a layout: the size it was given is the size
    // it wants, so a frame around it opens at that size.
    QSize sizeHint() const override { return size(); }
    // A fixed child window offers its minimise button unless told otherwise (a fixed
    // dialog border has none).
    void setMinButton(bool shown) { m_minButton = shown; }

    static void place(QWidget *control, int left, int top, int width, int height);
    // What stops the handlers of a window's controls as it closes for good, before the focus
    // is moved off them and they are taken down half destroyed. The layer that gives controls
    // their handlers sets it as it gives the first: a window has none to stop before that.
    static void setControlsStopper(void (*stopWithin)(QWidget *window));

    void setDefaultButton(QAbstractButton *button) { m_defaultButton = button; }
    QAbstractButton *defaultButton() const { return m_defaultButton; }
    void setCancelButton(QAbstractButton *button) { m_cancelButton = button; }
    void setCloseButton(QAbstractButton *button);
    // When the main window's Window menu offers its arrangement items for this window: from
    // its load until it unloads, or while it is in front. Either way they show again each
    // time it comes to the front.
    enum class WindowMenus { None, WhileOpen, WhileInFront };
    void setWindowMenus(WindowMenus when) { m_windowMenus = when; }
    // The help topic F1 opens while the focus is in this window; 0 for none.
    void setHelpContextID(int contextId) { m_helpContextId = contextId; }

    // The file the window reads and writes: the catalogue unless it says the quiz file. A
    // notice of any other file reaches none of what it shows.
    using File = NoticeRouting::File;
    void followFile(File file) { m_file = file; }
    File followedFile() const { return m_file; }
    // The open database of that file: it follows the file from one opened to the next, so the
    // window asks for it each time it reads or writes, never keeping a copy.
    const Database &database() const;
    // What the window shows of that file (a Showing declares itself as it is made, and goes
    // as it goes). Each is read once the window has loaded, again on each notice that touches
    // it (in the order declared, what hangs on another after it), and, while it could not be
    // read, each time the window comes to the front.
    void addShowing(Showing &showing);
    void removeShowing(Showing &showing);
    const QList<Showing *> &showings() const { return m_showings; }
    void setCaptionNoteWhileUnreadable(bool note) { m_noteUnreadable = note; }
    bool showsUnreadable() const;
    // Reads it again now, with what hangs on it.
    void reread(Showing &showing, Showing::Telling telling = Showing::Telling::OnChange)
    {
        rereadDue(QList<Showing *>{&showing}, telling);
    }
    // Reads again what could not be read: false when there was nothing to read.
    bool rereadUnreadable(Showing::Telling telling);
    // What a showing's read gave: a window that finds it cannot read tells the user once
    // (each time, where `telling` says so).
    void showingRead(const Showing &showing, const Outcome &read, Showing::Telling telling);

    // Called by the run time.
    void activate();
    void deactivate();
    // Each showing the notice touches is read again (with what hangs on it): the only way a
    // window follows. The run time then sets the main window's menus once, for the window in
    // front only, so a window never reports its own state from here. True when it was told.
    bool followChanges(const CatalogChanges &changes);
    // How many notices the window has been told: a window that wrote sees by it whether the
    // notice of its write reached it.
    int noticesFollowed() const { return m_noticesFollowed; }

protected:
    virtual void Form_Load() {}
    // What a kind of window does for every window of its kind once Form_Load has run (and
    // not unloaded it).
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
    virtual void tellUnreadable(const DbError &error) const;
    // What acts on what is shown, on or off as it could be read or not.
    virtual void showReadState(bool readable);

    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QDialog *dialogHost();
    void showFocus();
    void attachToMdi();
    void prepareControls();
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
    std::optional<QPoint> m_place; // given before the frame was made: it opens there
    QPointer<QMdiSubWindow> m_sub;
    QPointer<QDialog> m_dialog;
    QPointer<QAbstractButton> m_defaultButton;
    QPointer<QAbstractButton> m_cancelButton;
    QPointer<QWidget> m_lastFocus;
    QList<Showing *> showingsWhere(const std::function<bool(const Showing &)> &due) const;
    // In the order declared, with what hangs on what was read.
    void rereadDue(const QList<Showing *> &due, Showing::Telling telling, const CatalogChanges &after = {});

    File m_file = File::Catalog;
    const NoticeRouting &m_files;
    QList<Showing *> m_showings;
    bool m_toldUnreadable = false; // the user was told it cannot read, and it still cannot
    bool m_noteUnreadable = false;
    std::optional<bool> m_readableShown;
    int m_noticesFollowed = 0;
};

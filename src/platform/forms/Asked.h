#pragma once

#include "Form.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>

// A window is opened for a request of its own type, and a dialog answers the window that
// asked with a value of the type its request names. Request::kWindow is the registered name
// of the window that serves the request, written once beside the request: an opener hands
// a request, never a window name with a tag that means one thing to one window and
// another to the next, and never reads the dialog's controls for its answer. Outside the
// run time and the main window, no window is found or made by its name. A request whose
// window loads afresh for each request says so with `static constexpr bool kAfresh = true`;
// one that opens one more window for each request (the grids, the views), with
// `kNewEach`. A request that carries nothing opens its window as it is (the windows of the
// main window's menus): the window need not serve it.

template<class Request> class Serves
{
public:
    virtual ~Serves() = default;
    // A window not loaded yet is served before it loads, so that its load handler already
    // knows what it is for; a loaded one is served as it is asked again, and decides itself
    // whether the request changes what it shows.
    virtual void serve(const Request &request) = 0;
};

template<class Request> class Answers : public Serves<Request>
{
public:
    using Answer = typename Request::Answer;
    // Read once the modal show has returned; nothing when nothing was chosen.
    virtual std::optional<Answer> answer() const = 0;
};

// The base of a dialog that answers: it hides once it has an answer or is cancelled, and
// never unloads itself, so that the window that asked reads it and then unloads it. A
// cancel is the dialog's state: the caption it may write on the button is what the user
// sees, never what the opener reads.
class AnsweringDialog : public Form
{
    Q_OBJECT

public:
    static inline const QString kCancelled = QStringLiteral("Cancelled");
    // Whether the cancel button reads "Cancelled" once it has cancelled.
    enum class CancelCaption { Kept, Cancelled };

    explicit AnsweringDialog(const QString &name) : Form(name, Kind::Dialog) {}

    bool isCancelled() const { return m_cancelled; }

protected:
    void setCancelButton(QAbstractButton *button, CancelCaption caption = CancelCaption::Kept);
    // The control that has the focus when the dialog comes up.
    void setFirstFocus(QWidget *control) { m_firstFocus = control; }
    // The concrete dialog holds its answer.
    void answered();
    void cancelled();
    void Form_Activate() override;
    void Form_QueryUnload(bool &cancel, int unloadMode) override;

private:
    QPointer<QAbstractButton> m_cancelButton;
    CancelCaption m_cancelCaption = CancelCaption::Kept;
    QPointer<QWidget> m_firstFocus;
    bool m_cancelled = false;
};

// What the templates below share, apart from the request's type.
namespace Served {

template<class Request> constexpr bool afresh = requires { requires Request::kAfresh; };
template<class Request> constexpr bool newEach = requires { requires Request::kNewEach; };
template<class Request> constexpr bool opensAsIs() { return std::is_empty_v<Request>; }

// The loaded window of that name, else a new one from its registered factory, not loaded
// yet. Afresh, a loaded one is unloaded first; one that refuses to go (the user kept what
// was typed in it) is the one served.
Form *windowFor(const QString &name, bool afresh = false, bool newEach = false);
// The loaded window of that name, or nullptr.
Form *loaded(const QString &name);
void registerWindow(const char *name, std::function<Form *()> make);
// A window that serves nothing of what it was asked: one made for the asking goes again.
Form *letGo(Form *unserved);
// The window, or nullptr when it unloaded itself meanwhile.
Form *load(Form *form);
Form *show(Form *form);
// Whether it is still loaded once it hides or unloads.
bool showModal(Form *form);

} // namespace Served

// Makes the window known to the run time by its name, made by `make` (a new one by
// default), as the window that serves each request listed: the compiler refuses a window
// that does not serve one of them (but one that carries nothing), or that goes by another
// name than the request names.
template<class Window, class... Requests> void RegisterWindow(std::function<Form *()> make = [] { return new Window; })
{
    static_assert(((std::is_base_of_v<Serves<Requests>, Window> || Served::opensAsIs<Requests>()) && ...),
                  "the window does not serve a request listed");
    static_assert(((std::string_view(Window::kName) == Requests::kWindow) && ...), "a request names another window");
    Served::registerWindow(Window::kName, std::move(make));
}

// The loaded window of that kind, a window of one instance, or nullptr: what the window's
// own class asks of its instance (whether the calendar picks a field's date), never a way
// into another window.
template<class Window> Window *Loaded()
{
    return qobject_cast<Window *>(Served::loaded(QString::fromLatin1(Window::kName)));
}

// The window that serves the request, served and loaded, not shown yet: nullptr when no
// such window is registered, it serves no such request, or it unloaded itself as it loaded.
template<class Request> Form *LoadFor(const Request &request)
{
    Form *form = Served::windowFor(QString::fromLatin1(Request::kWindow), Served::afresh<Request>,
                                   Served::newEach<Request>);
    if (auto *served = dynamic_cast<Serves<Request> *>(form))
        served->serve(request);
    else if (!form || !Served::opensAsIs<Request>())
        return Served::letGo(form);
    return Served::load(form);
}

// The same, shown modeless.
template<class Request> Form *Open(const Request &request)
{
    Form *form = LoadFor(request);
    return form ? Served::show(form) : nullptr;
}

// The dialog's answer to the request: nothing when no dialog answers it, the user
// cancelled, or the dialog unloaded itself. Whichever way it ends, the dialog is unloaded.
// `cancelled`, when given, tells whether the user cancelled: an opener that goes on
// without an answer tells the user's cancel from a dialog that never came up or went by
// itself.
template<class Request> std::optional<typename Request::Answer> Ask(const Request &request, bool *cancelled = nullptr)
{
    if (cancelled)
        *cancelled = false;
    Form *form = LoadFor(request);
    const auto *answers = dynamic_cast<const Answers<Request> *>(form);
    if (!answers) {
        if (form)
            form->Unload();
        return std::nullopt;
    }
    if (!Served::showModal(form))
        return std::nullopt;
    const auto *dialog = qobject_cast<const AnsweringDialog *>(form);
    const bool userCancelled = dialog && dialog->isCancelled();
    if (cancelled)
        *cancelled = userCancelled;
    const std::optional<typename Request::Answer> answer = userCancelled ? std::nullopt : answers->answer();
    form->Unload();
    return answer;
}

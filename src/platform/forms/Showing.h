#pragma once

#include "platform/db/ChangeNotices.h"
#include "platform/db/Result.h"
#include "platform/db/TablesRead.h"

#include <QScopeGuard>
#include <QStringList>

#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

class Form;
class Showing;

// The one row of a table a read is about (the record shown, the album's artist): a notice
// that touches another row of that table leaves it. No ID: no row yet, so any row may be it.
struct ShowingRow
{
    QString table;
    std::function<std::optional<qint64>()> id;
};

// What a showing is about beside the tables its read reads, and how it is read.
struct ShowingAbout
{
    std::optional<ShowingRow> row = std::nullopt;
    // Read again each time that one is read (what hangs on the record shown).
    Showing *hangsOn = nullptr;
    // Declared off: read only once it is turned on (the lists an entry chooses from).
    bool on = true;
    // What shows that it could not be read, where what stands must go (the details of an
    // item, which must not stand under another); none: what was shown stands.
    std::function<void()> whileUnreadable = {};
    // How the user is told that it could not be read, where not as Form::tellUnreadable.
    std::function<void(const DbError &error)> tell = {};
};

namespace ShowingRead {

// A read is handed the notice it follows where it takes one.
template<class Read> auto run(Read &read, const CatalogChanges &after)
{
    if constexpr (std::is_invocable_v<Read &, const CatalogChanges &>)
        return read(after);
    else
        return read();
}
template<class Read> using Value = decltype(*run(std::declval<Read &>(), std::declval<const CatalogChanges &>()));

} // namespace ShowingRead

// One thing a window shows of the catalogue (a record, its notes, a list beside it, a grid,
// a path): a read, which returns values and touches no widget, and a show, which takes those
// values and touches no database. It is read as the window loads, again on each notice that
// touches the tables its read read (the engine names them as the statements run: a join or a
// count is followed whole, with no list of tables kept beside the query) or the row it is
// about, and, while it could not be read, each time the window comes to the front. The same
// in every state of the window: an entry changes only what a box the user typed in keeps,
// never whether what is shown beside it follows the catalogue.
//
// A read that fails shows nothing: what was shown stands, never taken for "no rows".
class Showing
{
public:
    using Row = ShowingRow;
    using About = ShowingAbout;
    // How a read that fails is said: told once as the window finds it cannot read, or each
    // time, where the user asked for the read (a move, a click).
    enum class Telling { OnChange, Always };

    // `read` returns a Result of the values; `show` takes them. A read that takes the notice
    // it follows is handed it (no notice as the window loads or moves), for what it shows to
    // say who changed it.
    template<class Read, class Show>
    requires std::invocable < Show &, const ShowingRead::Value<Read>
    & > Showing(Form &window, Read read, Show show, About about = {})
        : Showing(
            window,
            [read = std::move(read), show = std::move(show)](const CatalogChanges &after) mutable -> Outcome {
                const auto value = ShowingRead::run(read, after);
                if (!value.ok())
                    return value.error();
                show(*value);
                return {};
            },
            std::move(about))
    {}
    ~Showing();
    Showing(const Showing &) = delete;
    Showing &operator=(const Showing &) = delete;

    // Reads and shows it now, after the notice it follows; the engine's error when it could
    // not be read (told to the window as `telling` says). Off, nothing is read.
    Outcome reread(Telling telling = Telling::OnChange, const CatalogChanges &after = {});
    // What the window read for it itself, outside a reread (as it loads, where it decides
    // from what it finds whether it opens at all, or as the user chooses whose rows it
    // shows): the tables that read read are followed from now on too, and it has been read.
    template<class Read> auto readOwn(Read read) -> std::invoke_result_t<Read &>
    {
        const TablesRead reading;
        // Once the read is over, whatever it answers: the guard goes before `reading` does.
        const auto readOver = qScopeGuard([this, &reading] { learn(reading.tables(), true); });
        return read();
    }

    // Whether a notice touches what it read: the row it is about, or any table its read read
    // (every notice, before a read has run to its end).
    bool concerns(const CatalogChanges &changes) const;

    // Turned on, it is read at once (once the window has loaded) unless `readNow` says it
    // was just read; off, it follows nothing and reads nothing.
    void turn(bool on, bool readNow = true);
    bool isOn() const { return m_on && (!m_about.hangsOn || m_about.hangsOn->isOn()); }
    bool hasRead() const { return m_read; }
    bool isUnreadable() const { return m_unreadable; }
    int timesShown() const { return m_shown; }
    // As the catalogue names them.
    const QStringList &tables() const { return m_tables; }
    Showing *hangsOn() const { return m_about.hangsOn; }
    // What it is about has changed (another table's rows): every notice concerns it until
    // it has been read again.
    void forgetTables()
    {
        m_tables.clear();
        m_learnt = false;
    }
    // The table of the row it is about, where the window names it only once it is built.
    void aboutRow(const QString &table)
    {
        if (m_about.row)
            m_about.row->table = table;
    }
    // False when it has no words of its own: the window says it.
    bool tellsItself(const DbError &error) const;

private:
    Showing(Form &window, std::function<Outcome(const CatalogChanges &)> readAndShow, About about);
    void learn(QStringList tables, bool readToItsEnd);

    Form &m_window;
    std::function<Outcome(const CatalogChanges &)> m_readAndShow;
    About m_about;
    bool m_on = true;
    QStringList m_tables;
    bool m_learnt = false; // a read has run to its end: its tables are known
    bool m_read = false;
    bool m_unreadable = false;
    int m_shown = 0;
};

#include "FollowedList.h"

#include "PlaceKeeper.h"

#include "platform/forms/Form.h"
#include "platform/forms/MessageService.h"

#include <algorithm>

FollowedList::FollowedList(Form &window, RowsReader &rows, Shows shows)
    : m_window(window), m_rows(rows), m_shows(std::move(shows)), m_follower(*this, Follower::TablesItReads{})
{
    m_window.followList(m_follower);
}

FollowedList::~FollowedList() { m_window.unfollowList(m_follower); }

Outcome FollowedList::follow()
{
    if (const Result<Follower::State> read = m_follower.reread({}); !read) // told there, once
        return read.error();
    return {};
}

Result<Follower::State> FollowedList::readFollowed(const QVariant &)
{
    QList<PlaceKeeper> listPlaces, rowListPlaces;
    for (QListWidget *const *list : std::as_const(m_shows.lists))
        listPlaces << PlaceKeeper(*list);
    for (RowListBox *const *list : std::as_const(m_shows.rowLists))
        rowListPlaces << PlaceKeeper(*list);
    QList<FlexGrid *> grids;
    for (FlexGrid *const *grid : std::as_const(m_shows.grids))
        grids << *grid;
    const std::function<void()> putBack = m_rows.keepPlace();
    Outcome read;
    PlaceKeeper::refillInPlace(grids, [this, &read] { read = m_rows.readRows(); });
    for (qsizetype i = 0; i < m_shows.lists.size(); ++i)
        listPlaces[i].restore(*m_shows.lists[i]);
    for (qsizetype i = 0; i < m_shows.rowLists.size(); ++i)
        rowListPlaces[i].restore(*m_shows.rowLists[i]);
    if (!read)
        return read.error();
    if (putBack)
        putBack();
    return Follower::State::Shown;
}

void FollowedList::showState(Follower::State state)
{
    const bool readable = state != Follower::State::Unreadable;
    if (m_shows.captionNote) {
        // The caption says so while any list of the window cannot be read.
        const QList<Follower *> &lists = m_window.followedLists();
        const bool anyUnreadable = std::any_of(lists.begin(), lists.end(),
                                               [](const Follower *list) { return list->isUnreadable(); });
        m_window.setCaptionNote(anyUnreadable ? UnreadableNote() : QString());
    }
    m_rows.offerRows(readable);
    if (readable)
        m_rows.rowsCounted();
}

void FollowedList::tellUnreadable(const DbError &error) { TellUnreadable(error); }

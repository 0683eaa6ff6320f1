#include "FollowedList.h"

#include "PlaceKeeper.h"

#include "platform/forms/Form.h"
#include "platform/forms/MessageService.h"

FollowedList::FollowedList(RowsReader &rows, Lists lists)
    : m_rows(rows), m_lists(std::move(lists)), m_follower(*this, m_lists.tables)
{}

Outcome FollowedList::follow()
{
    if (const Result<Follower::State> read = m_follower.reread({}); !read) // told there, once
        return read.error();
    return {};
}

Result<Follower::State> FollowedList::readAgain(const QVariant &)
{
    QList<PlaceKeeper> listPlaces, rowListPlaces;
    for (const QListWidget *list : m_lists.lists)
        listPlaces << PlaceKeeper(list);
    for (const RowListBox *list : m_lists.rowLists)
        rowListPlaces << PlaceKeeper(list);
    const std::function<void()> putBack = m_rows.keepPlace();
    Outcome read;
    PlaceKeeper::refillInPlace(m_lists.grids, [this, &read] { read = m_rows.readRows(); });
    for (qsizetype i = 0; i < m_lists.lists.size(); ++i)
        listPlaces[i].restore(m_lists.lists[i]);
    for (qsizetype i = 0; i < m_lists.rowLists.size(); ++i)
        rowListPlaces[i].restore(m_lists.rowLists[i]);
    if (!read)
        return read.error();
    if (putBack)
        putBack();
    return Follower::State::Shown;
}

void FollowedList::showState(Follower::State state)
{
    const bool readable = state != Follower::State::Unreadable;
    if (m_lists.captionNote)
        m_lists.window->setCaptionNote(readable ? QString() : UnreadableNote());
    m_rows.offerRows(readable);
    if (readable)
        m_rows.rowsCounted();
}

void FollowedList::tellUnreadable(const DbError &error) { TellUnreadable(error); }

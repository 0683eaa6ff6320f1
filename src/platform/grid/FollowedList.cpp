#include "FollowedList.h"

#include "PlaceKeeper.h"

#include "platform/forms/Form.h"

FollowedList::FollowedList(Lists lists)
    : m_lists(std::move(lists)), m_follower(ListFollower::List{
                                     .window = m_lists.window,
                                     .read = [this] { return readInPlace(); },
                                     .offer = m_lists.offer,
                                     .captionNote = m_lists.captionNote,
                                 })
{
    m_lists.window->followList(m_lists.tables, [this] { (void)follow(); });
}

Outcome FollowedList::follow()
{
    const Outcome read = m_follower.read(); // told there, once
    if (read && m_lists.count)
        m_lists.count();
    return read;
}

Outcome FollowedList::readInPlace()
{
    QList<PlaceKeeper> listPlaces;
    for (const QListWidget *list : m_lists.lists)
        listPlaces << PlaceKeeper(list);
    const std::function<void()> putBack = m_lists.keepPlace ? m_lists.keepPlace() : nullptr;
    Outcome read;
    PlaceKeeper::refillInPlace(m_lists.grids, [this, &read] { read = m_lists.read(); });
    for (qsizetype i = 0; i < m_lists.lists.size(); ++i)
        listPlaces[i].restore(m_lists.lists[i]);
    if (read && putBack)
        putBack();
    return read;
}

/*
 * Reads a whole list through a record follower that has no table or shown record, so its reread
 * just runs the list's read and its show sets the caption note and the offer.
 */
#include "ListFollower.h"

#include "Form.h"
#include "MessageService.h"

ListFollower::ListFollower(List list)
    : m_list(std::move(list)), m_follower(RecordFollower::Window{
                                   .table = QString(),
                                   .shownId = [] { return QVariant(); },
                                   .entering = {},
                                   .reread = [this](const QVariant &) -> Result<RecordFollower::State> {
                                       // The engine's error goes back to the follower as the
                                       // reread's result; a successful read counts as Shown.
                                       if (const Outcome read = m_list.read(); !read)
                                           return read.error();
                                       return RecordFollower::State::Shown;
                                   },
                                   .show =
                                       [this](RecordFollower::State state) {
                                           // Any state but Unreadable counts as readable: the
                                           // caption note clears and the offer is turned on.
                                           const bool readable = state != RecordFollower::State::Unreadable;
                                           if (m_list.captionNote)
                                               m_list.window->setCaptionNote(readable ? QString() : UnreadableNote());
                                           if (m_list.offer)
                                               m_list.offer(readable);
                                       },
                                   .refreshLists = {},
                                   .refreshRelated = {},
                                   .tell = [](const DbError &error) { TellUnreadable(error); },
                               })
{}

Outcome ListFollower::read()
{
    // Reread with an empty variant, since no record ID is shown.
    if (const Result<RecordFollower::State> read = m_follower.reread({}); !read)
        return read.error();
    return {};
}

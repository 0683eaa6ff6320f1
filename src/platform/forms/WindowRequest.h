#pragma once

#include <QString>
#include <QVariant>

class Form;

// What a window hands another as it opens it: the tag that says who asked (empty: none),
// the record it is opened for (invalid: none) and, where the window shows it, that record's
// name as the opener shows it. The window served keeps them as its own; it never looks for
// its opener, nor reads a tag left for whichever window loads next.
struct WindowRequest
{
    QString callerTag;
    QVariant recordId;
    QString recordName = {};
};

// A window opened through a request. A window that is not loaded yet is served before it
// loads, so that its load handler already knows what it is for; a loaded one is served as
// it is asked again, and decides itself whether the request changes what it shows.
class RequestServed
{
public:
    virtual ~RequestServed() = default;
    virtual void serveRequest(const WindowRequest &request) = 0;
};

// The window of that name served the request and loaded, not shown yet: the window, or
// nullptr when it has no factory, serves no requests, or unloaded itself as it loaded.
Form *LoadWithRequest(const QString &window, const WindowRequest &request);
// The window of that name served the request and shown (modal or not): the window, or
// nullptr when it has no factory, serves no requests, or unloaded itself as it loaded.
Form *OpenWithRequest(const QString &window, const WindowRequest &request, bool modal = false);

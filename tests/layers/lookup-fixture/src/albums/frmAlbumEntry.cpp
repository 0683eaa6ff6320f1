// Comments are no code: Forms::runtime().find(QStringLiteral("frmTracksEntry"));
/* Forms &forms = Forms::runtime();
   forms.windows().create(name); */
static constexpr const char *kName = "frmAlbumEntry";
QString messages()
{
    // Words that only begin like a name, or hold one, are no window's name.
    return QStringLiteral("frmTracksEntry is open") + QStringLiteral("from") + QStringLiteral("frame");
}
void frmAlbumEntry::cmdTracks_Click()
{
    Open(TracksRequest{requestedRecord(shownId())}); // the one way
    if (Form *open = Forms::runtime().find(QStringLiteral("frmTracksEntry")))
        open->Unload();
    Forms::runtime() .get (name)->Show(); /* a comment after it */
}

// Shows the album entry window when the registry's by-name lookup finds it.
void frmMain::run(const MenuRow &row)
{
    Forms &forms = Forms::runtime();
    if (Form *w = forms.windows().get(QStringLiteral("frmAlbumEntry")))
        w->Show();
}

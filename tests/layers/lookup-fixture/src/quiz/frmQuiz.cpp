// Builds a window from the registry's factory for name, and fetches a frmBMPViewer by type.
void frmQuiz::cmdScoreBoard_Click()
{
    Forms& forms = Forms::runtime();
    auto *board = forms.windows().factory(name)();
    const QString shown = QStringLiteral("frmScoreboard");
    const char *window = ScoreboardRequest::kWindow;
    auto *viewer = Forms::runtime().get<frmBMPViewer>();
}

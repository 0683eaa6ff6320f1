#pragma once

// The players and the calculator as the Tools menu opens them: each as it is, the one open
// brought forward (the media window opens the wave and video players on its file through
// their own requests).

struct CDPlayerRequest
{
    static constexpr const char *kWindow = "frmCD";
};

struct WavePlayerRequest
{
    static constexpr const char *kWindow = "frmWave";
};

struct VideoPlayerRequest
{
    static constexpr const char *kWindow = "frmVPlayer";
};

struct CalculatorRequest
{
    static constexpr const char *kWindow = "frmCalculator";
};

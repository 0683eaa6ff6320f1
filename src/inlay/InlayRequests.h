#pragma once

// The designers the Tools menu opens: the one CD inlay designer, brought forward once
// open, and a new tape inlay designer for each request.

struct CDInlayRequest
{
    static constexpr const char *kWindow = "frmCDInlay";
};

struct TapeInlayRequest
{
    static constexpr const char *kWindow = "frmInlay";
    static constexpr bool kNewEach = true;
};

#pragma once

// What the folder's record windows are opened for from the Data Entry menu: each as it
// is, the one open brought forward.

struct ArtistsRequest
{
    static constexpr const char *kWindow = "frmArtists";
};

struct CategoriesRequest
{
    static constexpr const char *kWindow = "frmCategory";
};

struct MediumsRequest
{
    static constexpr const char *kWindow = "frmMedium";
};

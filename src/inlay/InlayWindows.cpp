/*
 * Registers each of the five inlay windows together with the request type it answers, all in one
 * call.
 */
#include "InlayWindows.h"

#include "frmCDInlay.h"
#include "frmInlay.h"
#include "frmSidePicker.h"
#include "frmSpine.h"
#include "frmTrkInlay.h"
#include "platform/forms/Asked.h"

void RegisterInlayWindows()
{
    RegisterWindow<frmInlay, TapeInlayRequest>();
    RegisterWindow<frmCDInlay, CDInlayRequest>();
    RegisterWindow<frmTrkInlay, InlayTracksRequest>();
    RegisterWindow<frmSidePicker, TapeSideRequest>();
    RegisterWindow<frmSpine, SpineTextRequest>();
}

/*
 * Declares the parts and frame count expected of the drawn symbol and, once it is drawn, stops it
 * and hands the ad area and close button to the base class.
 */
#include "system/InterAdMC.h"

#include "lib/DrawnPath.h"

rt::Contract InterAdMC::contract() {
    rt::Contract c;
    c.symbol = SYMBOL;
    c.children = {{"houchiAd", rt::ChildKind::Symbol},
                  {"houchiAd/ad_dummy", rt::ChildKind::Shape},
                  {"houchiAd/close_btn", rt::ChildKind::Symbol}};
    c.frames = FRAME_HOUCHI;
    return c;
}

void InterAdMC::drawn() {
    stop();
    setParts(DrawnPath::at(*this, "houchiAd/ad_dummy"), DrawnPath::at(*this, "houchiAd/close_btn"));
}

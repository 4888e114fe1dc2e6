package kelvoran.test.dlc;

import krelvo.orvane.impl.hlaDlcCpp.Kelvoran;

/** A subclass of the DLC adapter that declares a _statePtr of its own, which the natives must never use. */
public class ShadowingStatePtr extends Kelvoran {
    long _statePtr = 0x1234;

    public ShadowingStatePtr() {
    }
}

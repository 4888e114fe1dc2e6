package kelvoran.test;

import krelvo.orvane.impl.hla1516eCpp.Kelvoran;

/**
 * A subclass that declares a long field _statePtr of its own, which hides the
 * adapter's. The natives look the field up on the object's class, so they
 * read this one: a value that the library never handed out.
 */
public class ShadowingStatePtr extends Kelvoran {
    long _statePtr = 0x1234;

    public ShadowingStatePtr() {
    }
}

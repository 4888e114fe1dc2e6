package kelvoran.test;

import krelvo.orvane.impl.hla1516eCpp.Kelvoran;

/**
 * Recording callbacks of the HLA Evolved library whose federationSaved,
 * after recording, ticks the adapter from inside the callback (TickChain).
 */
public class TickingCallbacks extends RecordingCallbacks {
    private volatile TickChain chain;

    /** federationSaved ticks `adapter` from now on; catching: see TickChain. */
    public TickChain tickFrom(Kelvoran adapter, boolean catching) {
        chain = new TickChain(() -> adapter.tick(0.0, 0.0), catching);
        return chain;
    }

    @Override
    public void federationSaved() {
        super.federationSaved();
        TickChain ticking = chain;
        if (ticking != null) {
            ticking.tickInside();
        }
    }
}

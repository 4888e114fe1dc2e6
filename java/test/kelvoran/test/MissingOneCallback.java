package kelvoran.test;

/**
 * Callback object with twenty-nine of the thirty callback methods: it has no
 * timeAdvanceGrant, so binding it as a callback object must fail.
 */
public class MissingOneCallback extends RecordingObjectCallbacks {

    public void timeRegulationEnabled(byte[] time) {
        record("timeRegulationEnabled", render(time));
    }

    public void timeConstrainedEnabled(byte[] time) {
        record("timeConstrainedEnabled", render(time));
    }
}

package kelvoran.test;

/**
 * Callback object that has all thirty callback methods: the federation ones
 * inherited from RecordingCallbacksBase, the object and ownership ones from
 * RecordingObjectCallbacks, the three time callbacks declared here. Every call
 * is recorded as one line with its arguments rendered exactly, as
 * Recorder describes.
 */
public class RecordingCallbacks extends RecordingObjectCallbacks {

    public void timeRegulationEnabled(byte[] time) {
        record("timeRegulationEnabled", render(time));
    }

    public void timeConstrainedEnabled(byte[] time) {
        record("timeConstrainedEnabled", render(time));
    }

    public void timeAdvanceGrant(byte[] time) {
        record("timeAdvanceGrant", render(time));
    }
}

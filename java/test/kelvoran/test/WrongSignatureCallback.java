package kelvoran.test;

/**
 * Callback object with all thirty callback names, but timeAdvanceGrant takes a
 * String instead of a byte array, so its JNI signature "(Ljava/lang/String;)V"
 * does not match "([B)V" and binding it as a callback object must fail.
 */
public class WrongSignatureCallback extends RecordingObjectCallbacks {

    public void timeRegulationEnabled(byte[] time) {
        record("timeRegulationEnabled", render(time));
    }

    public void timeConstrainedEnabled(byte[] time) {
        record("timeConstrainedEnabled", render(time));
    }

    public void timeAdvanceGrant(String time) {
        record("timeAdvanceGrant", render(time));
    }
}

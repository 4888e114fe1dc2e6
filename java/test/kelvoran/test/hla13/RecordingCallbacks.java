package kelvoran.test.hla13;

/**
 * Callback object for libKelvoran (HLA 1.3) with all twenty-three callback
 * methods: twenty-two inherited from RecordingCallbacksBase,
 * informAttributeOwnership declared here. Every call is recorded as one line
 * with its arguments rendered exactly, as kelvoran.test.Recorder describes.
 */
public class RecordingCallbacks extends RecordingCallbacksBase {

    public void informAttributeOwnership(int objectInstance, String attributeName, boolean ownedByRti, int owner) {
        record("informAttributeOwnership", render(objectInstance), render(attributeName), render(ownedByRti),
                render(owner));
    }
}

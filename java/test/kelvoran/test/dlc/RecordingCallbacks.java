package kelvoran.test.dlc;

/**
 * Callback object for libKelvoranDLC with all twenty-five callback methods:
 * twenty-four inherited from RecordingCallbacksBase, informAttributeOwnership
 * declared here. Every call is recorded as one line with its arguments
 * rendered exactly, as kelvoran.test.Recorder describes.
 */
public class RecordingCallbacks extends RecordingCallbacksBase {

    public void informAttributeOwnership(byte[] objectInstance, String attributeName, boolean ownedByRti,
            byte[] owner) {
        record("informAttributeOwnership", render(objectInstance), render(attributeName), render(ownedByRti),
                render(owner));
    }
}

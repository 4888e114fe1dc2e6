package kelvoran.test.hla13;

/**
 * Callback object with twenty-two of the twenty-three callback methods of
 * libKelvoran (HLA 1.3): it has no informAttributeOwnership, the last one
 * bound, so joining with it as the callback object must fail.
 */
public class MissingOneCallback extends RecordingCallbacksBase {
}

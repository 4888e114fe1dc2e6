package kelvoran.test.dlc;

/**
 * Callback object with twenty-four of the twenty-five callback methods of
 * libKelvoranDLC: it has no informAttributeOwnership, the last one bound, so
 * joining with it as the callback object must fail.
 */
public class MissingOneCallback extends RecordingCallbacksBase {
}

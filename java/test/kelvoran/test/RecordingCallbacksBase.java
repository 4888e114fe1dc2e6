package kelvoran.test;

/**
 * The sixteen federation-management callbacks of the HLA Evolved library on
 * the shared recording machinery of Recorder. Subclasses declare the rest, so
 * a callback object built on this class binds part of its methods only
 * through inheritance.
 */
public class RecordingCallbacksBase extends Recorder {

    // Federation-management callbacks.

    public void connectionLost(String faultDescription) {
        record("connectionLost", render(faultDescription));
    }

    public void synchronizationPointRegistrationSucceeded(String label) {
        record("synchronizationPointRegistrationSucceeded", render(label));
    }

    public void synchronizationPointRegistrationFailed(String label, int reason) {
        record("synchronizationPointRegistrationFailed", render(label), render(reason));
    }

    public void announceSynchronizationPoint(String label, byte[] tag) {
        record("announceSynchronizationPoint", render(label), render(tag));
    }

    public void federationSynchronized(String label) {
        record("federationSynchronized", render(label));
    }

    public void initiateFederateSave(String label, byte[] time) {
        record("initiateFederateSave", render(label), render(time));
    }

    public void federationSaved() {
        record("federationSaved");
    }

    public void federationNotSaved(int reason) {
        record("federationNotSaved", render(reason));
    }

    public void requestFederationRestoreSucceeded(String label) {
        record("requestFederationRestoreSucceeded", render(label));
    }

    public void requestFederationRestoreFailed(String label) {
        record("requestFederationRestoreFailed", render(label));
    }

    public void federationRestoreBegun() {
        record("federationRestoreBegun");
    }

    public void initiateFederateRestore(String label, byte[] federate, String federateName) {
        record("initiateFederateRestore", render(label), render(federate), render(federateName));
    }

    public void federationRestored() {
        record("federationRestored");
    }

    public void federationNotRestored(int reason) {
        record("federationNotRestored", render(reason));
    }

    public void objectInstanceNameReservationSucceeded(String objectInstanceName) {
        record("objectInstanceNameReservationSucceeded", render(objectInstanceName));
    }

    public void objectInstanceNameReservationFailed(String objectInstanceName) {
        record("objectInstanceNameReservationFailed", render(objectInstanceName));
    }
}

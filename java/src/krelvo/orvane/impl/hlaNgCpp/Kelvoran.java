package krelvo.orvane.impl.hlaNgCpp;

/**
 * Java adapter of the HLA 1.3 native library (libKelvoran).
 *
 * Every method below is implemented by the library under the exported name
 * Java_krelvo_orvane_impl_hlaNgCpp_Kelvoran_ followed by the method name.
 * Federate, class and object instance handles cross as int (the RTI's
 * unsigned value with the same bits, so a large handle is negative in Java;
 * -1 stands for none); logical times as byte arrays in the RTI's own encoding;
 * attributes and parameters by name. A failure surfaces as one of the
 * unchecked exceptions of krelvo.orvane.api.exceptions, thrown by the
 * method: it returns no value then.
 *
 * Loading the library is the caller's job (System.load with an absolute path);
 * then call initInstance once, connect, joinFederationExecution (which takes
 * the callback object), the service methods and tick. There is no disconnect.
 */
public class Kelvoran {
    // Address of the native state record; written by initInstance, read by every other native.
    private long _statePtr;

    public Kelvoran() {
    }

    // Life cycle: bind the native state, create the RTI ambassador, tick the RTI for callbacks.
    public native void initInstance();
    public native void connect();
    public native void tick(double minimumSeconds, double maximumSeconds);

    // Federation management: create, destroy, join (with the object that receives the
    // callbacks; returns the federate handle) and resign federation executions.
    public native void createFederationExecution(String federationName, String fedDesignator);
    public native void destroyFederationExecution(String federationName);
    public native int joinFederationExecution(String federateName, String federationName, Object callbacks);
    public native void resignFederationExecution(int resignAction);

    // Federation management: synchronization points (a null federate list means the whole federation).
    public native void registerFederationSynchronizationPoint0(String label, int[] federates, byte[] tag);
    public native void synchronizationPointAchieved(String label);

    // Federation management: save (a null time asks for an untimed save) and restore.
    public native void requestFederationSave(String label, byte[] time);
    public native void federateSaveBegun();
    public native void federateSaveComplete();
    public native void federateSaveNotComplete();
    public native void requestFederationRestore(String label);
    public native void federateRestoreComplete();
    public native void federateRestoreNotComplete();

    // Declaration management: publication and subscription of object classes (by attribute
    // names) and interaction classes.
    public native void publishObjectClass0(int objectClass, String[] attributeNames);
    public native void unpublishObjectClass(int objectClass);
    public native void publishInteractionClass(int interactionClass);
    public native void unpublishInteractionClass(int interactionClass);
    public native void subscribeObjectClassAttributes0(int objectClass, String[] attributeNames, boolean passive);
    public native void unsubscribeObjectClass(int objectClass);
    public native void subscribeInteractionClass(int interactionClass, boolean passive);
    public native void unsubscribeInteractionClass(int interactionClass);

    // Object management: local deletion and registration (null name: unnamed; returns the
    // object instance handle).
    public native void localDeleteObjectInstance(int objectInstance);
    public native int registerObjectInstance(int objectClass, String objectInstanceName);

    // Object management: updates, interactions, deletion (null time: untimed) and update
    // requests. Values are paired with the names by index (values may be longer, not shorter).
    public native void updateAttributeValues0(int objectInstance, String[] attributeNames, byte[][] values,
            byte[] tag, byte[] time);
    public native void sendInteraction0(int interactionClass, String[] parameterNames, byte[][] values,
            byte[] tag, byte[] time);
    public native void deleteObjectInstance(int objectInstance, byte[] tag, byte[] time);
    public native void requestObjectAttributeValueUpdate0(int objectInstance, String[] attributeNames);

    // Ownership management: acquisition and divestiture (IfWanted returns the names released).
    public native void attributeOwnershipAcquisition0(int objectInstance, String[] attributeNames, byte[] tag);
    public native String[] attributeOwnershipDivestitureIfWanted0(int objectInstance, String[] attributeNames);
    public native void unconditionalAttributeOwnershipDivestiture0(int objectInstance, String[] attributeNames);
    public native void attributeOwnershipAcquisitionIfAvailable0(int objectInstance, String[] attributeNames);

    // Ownership management: queries about one attribute of one instance.
    public native void queryAttributeOwnership(int objectInstance, String attributeName);
    public native boolean isAttributeOwnedByFederate(int objectInstance, String attributeName);

    // Support services: names and handles of object instances, object classes and interaction classes.
    public native String getObjectInstanceName(int objectInstance);
    public native int getObjectClassHandle(String objectClassName);
    public native int getInteractionClassHandle(String interactionClassName);
    public native String getObjectClassName(int objectClass);
    public native String getInteractionClassName(int interactionClass);
}

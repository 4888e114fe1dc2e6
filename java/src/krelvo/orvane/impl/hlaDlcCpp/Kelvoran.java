package krelvo.orvane.impl.hlaDlcCpp;

/**
 * Java adapter of the IEEE 1516 DLC native library (libKelvoranDLC).
 *
 * Every method below is implemented by the library under the exported name
 * Java_krelvo_orvane_impl_hlaDlcCpp_Kelvoran_ followed by the method name.
 * Federate, class and object instance handles and logical times cross as byte
 * arrays in the RTI's own encoding; attributes and parameters cross by name;
 * enumerations as int. A failure surfaces as one of the unchecked exceptions
 * of krelvo.orvane.api.exceptions, thrown by the method: it returns no value
 * then.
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

    // Life cycle: bind the native state, create the RTI ambassador, evoke callbacks.
    public native void initInstance();
    public native void connect();
    public native void tick(double minimumSeconds, double maximumSeconds);

    // Support services: class handles from names, names from handles.
    public native byte[] getObjectClassHandle(String objectClassName);
    public native byte[] getInteractionClassHandle(String interactionClassName);
    public native String getObjectClassName(byte[] objectClass);
    public native String getInteractionClassName(byte[] interactionClass);
    public native String getObjectInstanceName(byte[] objectInstance);

    // Federation management: create, destroy, join (with the object that receives the
    // callbacks; returns the federate handle) and resign federation executions.
    public native void createFederationExecution(String federationName, String fddPath);
    public native void destroyFederationExecution(String federationName);
    public native byte[] joinFederationExecution(String federateType, String federationName, Object callbacks);
    public native void resignFederationExecution(int resignAction);

    // Federation management: synchronization points (a null federate list means the whole federation).
    public native void registerFederationSynchronizationPoint0(String label, byte[][] federates, byte[] tag);
    public native void synchronizationPointAchieved(String label);

    // Federation management: save (a null time asks for an untimed save) and restore.
    public native void requestFederationSave(String label, byte[] time);
    public native void federateSaveBegun();
    public native void federateSaveComplete();
    public native void federateSaveNotComplete();
    public native void requestFederationRestore(String label);
    public native void federateRestoreComplete();
    public native void federateRestoreNotComplete();

    // Declaration management: object class publication and subscription by attribute names
    // (Object[] whose elements are Strings, as in the HLA Evolved adapter).
    public native void publishObjectClass0(byte[] objectClass, Object[] attributeNames);
    public native void unpublishObjectClassAttributes0(byte[] objectClass, Object[] attributeNames);
    public native void subscribeObjectClassAttributes0(byte[] objectClass, Object[] attributeNames, boolean passive);
    public native void unsubscribeObjectClassAttributes0(byte[] objectClass, Object[] attributeNames);
    public native void unpublishObjectClass(byte[] objectClass);
    public native void unsubscribeObjectClass(byte[] objectClass);

    // Declaration management: interaction class publication and subscription.
    public native void publishInteractionClass(byte[] interactionClass);
    public native void unpublishInteractionClass(byte[] interactionClass);
    public native void subscribeInteractionClass(byte[] interactionClass, boolean passive);
    public native void unsubscribeInteractionClass(byte[] interactionClass);

    // Object management: name reservation, registration (null name: unnamed; returns the
    // object instance handle), local deletion.
    public native void localDeleteObjectInstance(byte[] objectInstance);
    public native void reserveObjectInstanceName(String objectInstanceName);
    public native byte[] registerObjectInstance(byte[] objectClass, String objectInstanceName);

    // Object management: updates, interactions, deletion (null time: untimed) and update
    // requests. Names are Object[] of String, values Object[] of byte[], paired with the
    // names by index (values may be longer, not shorter).
    public native void updateAttributeValues0(byte[] objectInstance, Object[] attributeNames,
            Object[] values, byte[] tag, byte[] time);
    public native void sendInteraction0(byte[] interactionClass, Object[] parameterNames,
            Object[] values, byte[] tag, byte[] time);
    public native void deleteObjectInstance(byte[] objectInstance, byte[] tag, byte[] time);
    public native void requestObjectAttributeValueUpdate0(byte[] objectInstance, Object[] attributeNames, byte[] tag);

    // Ownership management: acquisition and divestiture (IfWanted returns the names divested).
    public native void attributeOwnershipAcquisition0(byte[] objectInstance, String[] attributeNames, byte[] tag);
    public native String[] attributeOwnershipDivestitureIfWanted0(byte[] objectInstance, String[] attributeNames);
    public native void unconditionalAttributeOwnershipDivestiture0(byte[] objectInstance, String[] attributeNames);
    public native void attributeOwnershipAcquisitionIfAvailable0(byte[] objectInstance, String[] attributeNames);

    // Ownership management: queries about one attribute of one instance.
    public native void queryAttributeOwnership(byte[] objectInstance, String attributeName);
    public native boolean isAttributeOwnedByFederate(byte[] objectInstance, String attributeName);
}

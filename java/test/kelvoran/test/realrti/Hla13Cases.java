package kelvoran.test.realrti;

import java.util.Map;

import kelvoran.test.Recorder;
import kelvoran.test.hla13.AnsweringCallbacks;
import kelvoran.test.hla13.ConcurrentUse;
import kelvoran.test.hla13.RecordingCallbacks;
import krelvo.orvane.impl.hlaNgCpp.Kelvoran;

/** The cases of the HLA 1.3 library on a real RTI; handles cross as their int's four bytes (Hla13Shared). */
final class Hla13Cases extends Cases<Kelvoran> {
    private static final Hla13Shared DRIVER = new Hla13Shared();

    Hla13Cases(Rti rti) {
        super(rti);
    }

    @Override
    Map<String, Runner.Case> table() {
        Map<String, Runner.Case> cases = super.table();
        cases.put("CallbackCallsServices", this::callbackCallsServices);
        cases.put("NameBeyondTheLocale", this::nameBeyondTheLocale);
        cases.put("LabelBeyondTheLocale", this::labelBeyondTheLocale);
        cases.put("LabelBeyondTheLocale" + Runner.ALONE, this::labelBeyondTheLocaleAlone);
        cases.put("UnimplementedServices", rti -> Unimplemented.run(this, "", Hla13Shared::handle));
        cases.put("ClassNames", this::classNames);
        return cases;
    }

    @Override
    Kelvoran adapter(Recorder callbacks, Rti.Teardown teardown) {
        Kelvoran adapter = new Kelvoran();
        adapter.initInstance();
        adapter.connect();
        return adapter;
    }

    @Override
    String create(Kelvoran adapter, String name, Rti.Teardown teardown) {
        String federation = rti.federationUrl(name);
        adapter.createFederationExecution(federation, rti.module("Cars.fed"));
        teardown.add(() -> adapter.destroyFederationExecution(federation));
        return federation;
    }

    @Override
    void join(Kelvoran adapter, Recorder callbacks, String federateName, String federation, Rti.Teardown teardown) {
        adapter.joinFederationExecution(federateName, federation, callbacks);
        teardown.add(() -> adapter.resignFederationExecution(Hla13Shared.NO_ACTION));
    }

    @Override
    void tick(Kelvoran adapter) {
        adapter.tick(0.0, 0.0);
    }

    @Override
    byte[] objectClass(Kelvoran adapter, String name) {
        return Hla13Shared.bytes(adapter.getObjectClassHandle(name));
    }

    @Override
    byte[] interactionClass(Kelvoran adapter, String name) {
        return Hla13Shared.bytes(adapter.getInteractionClassHandle(name));
    }

    @Override
    void publish(Kelvoran adapter, byte[] objectClass, String[] attributes) {
        adapter.publishObjectClass0(Hla13Shared.handle(objectClass), attributes);
    }

    @Override
    void subscribe(Kelvoran adapter, byte[] objectClass, String[] attributes) {
        adapter.subscribeObjectClassAttributes0(Hla13Shared.handle(objectClass), attributes, false);
    }

    @Override
    void publishInteraction(Kelvoran adapter, byte[] interactionClass) {
        adapter.publishInteractionClass(Hla13Shared.handle(interactionClass));
    }

    @Override
    void subscribeInteraction(Kelvoran adapter, byte[] interactionClass) {
        adapter.subscribeInteractionClass(Hla13Shared.handle(interactionClass), false);
    }

    @Override
    byte[] register(Kelvoran adapter, byte[] objectClass, String name) {
        return Hla13Shared.bytes(adapter.registerObjectInstance(Hla13Shared.handle(objectClass), name));
    }

    @Override
    String instanceName(Kelvoran adapter, byte[] instance) {
        return adapter.getObjectInstanceName(Hla13Shared.handle(instance));
    }

    @Override
    void registerPoint(Kelvoran adapter, String label) {
        adapter.registerFederationSynchronizationPoint0(label, null, new byte[0]);
    }

    /** HLA 1.3 has no name reservation. */
    @Override
    boolean reserve(Kelvoran adapter, String name) {
        return false;
    }

    @Override
    Recorder recording() {
        return new RecordingCallbacks();
    }

    @Override
    Recorder announcing() {
        return new Hla13Shared.Announced();
    }

    /** Announced callbacks that also go through a NestedTick. */
    static final class TickingInside extends Hla13Shared.Announced {
        private final NestedTick<Kelvoran> nested;

        TickingInside(NestedTick<Kelvoran> nested) {
            this.nested = nested;
        }

        @Override
        public void announceSynchronizationPoint(String label, byte[] tag) {
            super.announceSynchronizationPoint(label, tag);
            String outcome = nested.announced(label);
            if (outcome != null) {
                record("nested", outcome);
            }
        }
    }

    @Override
    Recorder tickingInside(NestedTick<Kelvoran> nested) {
        return new TickingInside(nested);
    }

    /** Two threads tick the receiver while a third sends (kelvoran.test.hla13.ConcurrentUse). */
    @Override
    String[] twoTickers(Kelvoran receiver, Kelvoran sender, byte[] instance, String attribute, int count)
            throws InterruptedException {
        return ConcurrentUse.run(receiver, sender, Hla13Shared.handle(instance), attribute, count);
    }

    @Override
    String[] tickWhileServices(Kelvoran receiver, Kelvoran sender, byte[] instance, String attribute,
            byte[] interaction, String parameter, int count) throws InterruptedException {
        return DRIVER.tickWhileServices(receiver, sender, instance, attribute, interaction, parameter, count);
    }

    @Override
    String[] tickWhileCycling(Kelvoran adapter, String federation, Recorder callbacks, int cycles)
            throws InterruptedException {
        return DRIVER.tickWhileCycling(adapter, federation, (Hla13Shared.Announced) callbacks, Hla13Shared.NO_ACTION,
                cycles);
    }

    /** The HLA 1.3 library delivers from a tick inside a callback on any RTI. */
    @Override
    String nestedTick() {
        return Shared.DELIVERED;
    }

    /**
     * Characters of the Basic Multilingual Plane only: OpenRTI's HLA 1.3 RTI
     * reads names in the C library's locale (a UTF-8 one in the runner's
     * JVM), where a surrogate pair's six bytes are no text (the cases below).
     */
    @Override
    String wide() {
        return "";
    }

    @Override
    void nanTicks(String name) throws Exception {
        TickCases.hla13NaNTicks(rti.federationUrl(name), rti.module("Cars.fed"));
    }

    @Override
    String[] crossTicks(String name, String call, int count, long seconds) throws InterruptedException {
        return kelvoran.test.hla13.CrossTicks.run(rti.federationUrl(name), rti.module("Cars.fed"), call, count,
                seconds);
    }

    /** HLA 1.3 refuses the wait for the delivery turn, which a thread holds through its callbacks. */
    @Override
    Check.CrossRefusal crossRefusal() {
        return new Check.CrossRefusal("ConcurrentAccessAttempted: ", "delivery turn", "a callback of tick");
    }

    /**
     * The receiver asks for Speed; the sender's provideAttributeValueUpdate
     * updates it from inside the callback (kelvoran.test.hla13.AnsweringCallbacks),
     * on an RTI that takes no call of its ambassador while its callback runs.
     */
    private void callbackCallsServices(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            AnsweringCallbacks answering = new AnsweringCallbacks();
            Stream s = new Stream("CallbackCallsServices", answering, teardown);
            answering.answerThrough(s.sender);
            byte[] instance = s.registered(null);
            s.receiver.requestObjectAttributeValueUpdate0(Hla13Shared.handle(instance), new String[] {"Speed"});
            s.delivered(1, 0);
            Check.that(s.sent.of("updated").size() == 1 && s.sent.of("failed").isEmpty(),
                    "the sender's callbacks: " + s.sent.lines());
            Check.that(s.received.of("reflectAttributeValues").get(0).contains("{\"Speed\"}"),
                    "reflected: " + s.received.of("reflectAttributeValues"));
        }
    }

    /**
     * A name with a character beyond the Basic Multilingual Plane: its six
     * bytes are no text in a UTF-8 locale, and OpenRTI's HLA 1.3 RTI turns
     * what it cannot read into the empty name, which it refuses as in use
     * (ObjectInstanceNameInUse).
     */
    private void nameBeyondTheLocale(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Stream s = new Stream("NameBeyondTheLocale", teardown);
            String outcome = Shared.outcome(() -> register(s.sender, s.car, Shared.NAME + Shared.WIDE));
            Check.that(outcome.startsWith("krelvo.orvane.api.exceptions.ObjectInstanceNameInUse"),
                    "registering " + Recorder.render(Shared.NAME + Shared.WIDE) + ": " + outcome);
        }
    }

    /**
     * A synchronization point label with a character beyond the Basic
     * Multilingual Plane: OpenRTI's HLA 1.3 RTI turns it into the empty label
     * and ends the process ("Received empty label in
     * RegisterFederationSynchronizationPointMessage!", an uncaught
     * OpenRTI::MessageError), in the process as through its server (which
     * lives on), so in a JVM of its own.
     */
    private void labelBeyondTheLocale(Rti rti) throws Exception {
        Rti.Child child = rti.child("LabelBeyondTheLocale" + Runner.ALONE);
        Check.that(child.status != 0 && child.output.contains("Received empty label"),
                "the JVM that registered the label ended with " + child.status + ":\n" + child.output);
    }

    private void labelBeyondTheLocaleAlone(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Stream s = new Stream("LabelBeyondTheLocale", teardown);
            registerPoint(s.sender, Shared.LABEL + Shared.WIDE);
            s.pump("the announcements", () -> s.received.count("announceSynchronizationPoint") == 1);
        }
    }

    /**
     * OpenRTI takes a class by the FED file's full name and by its own name,
     * and answers its own name alone (docs/real-rti.md; the stand-in answers
     * the full name).
     */
    private void classNames(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Recorder callbacks = recording();
            Kelvoran adapter = adapter(callbacks, teardown);
            join(adapter, callbacks, "naming", create(adapter, "ClassNames", teardown), teardown);
            int car = adapter.getObjectClassHandle("ObjectRoot.Car");
            int message = adapter.getInteractionClassHandle("InteractionRoot.Message");
            Check.that(adapter.getObjectClassHandle("Car") == car
                    && adapter.getInteractionClassHandle("Message") == message, "the names without the root");
            String names = adapter.getObjectClassName(car) + ", " + adapter.getInteractionClassName(message);
            Check.that(names.equals("Car, Message"), "the class names: " + names);
        }
    }
}

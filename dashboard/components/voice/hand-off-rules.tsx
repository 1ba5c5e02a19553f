const HAND_OFFS = [
  ['Page the owner', 'Active water damage, gas leak, fire-adjacent, injury, or any keyword in your emergency list.'],
  ['Text the customer', 'If Ruvo misses the call entirely, a text goes out with two next openings within 90 seconds.'],
  [
    'Whisper to you',
    'When you take over a live call, Ruvo whispers the conversation summary in your ear before the customer hears you.',
  ],
] as const;

/** The three fixed hand-off behaviours. */
export function HandOffRules() {
  return (
    <section className="flex flex-col gap-3" aria-labelledby="hand-off-heading">
      <h3 id="hand-off-heading" className="text-heading text-ruvo-text">
        Hand-off rules
      </h3>
      <div className="grid gap-3 md:grid-cols-3">
        {HAND_OFFS.map(([title, text]) => (
          <div key={title} className="ruvo-glass flex flex-col gap-1 p-4">
            <span className="font-semibold text-ruvo-text">{title}</span>
            <span className="text-body text-ruvo-text-secondary">{text}</span>
          </div>
        ))}
      </div>
    </section>
  );
}

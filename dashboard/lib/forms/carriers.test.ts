import { describe, expect, it } from 'vitest';
import { CARRIERS, carrierOf, carrierSteps, CHIP_CARRIERS } from './carriers';

const captions = (id: string, number = '(303) 555-0100') => carrierSteps(id, number).map((step) => step.caption);

describe('carrier guide steps', () => {
  it('shows Verizon for an unknown carrier', () => {
    expect(carrierOf('nope').id).toBe('verizon');
    expect(carrierSteps('nope', 'x')).toEqual(carrierSteps('verizon', 'x'));
  });

  it('puts the carrier step before the last of the six standard ones', () => {
    const steps = captions('tmobile');
    expect(steps).toHaveLength(7);
    expect(steps[0]).toBe('Write down this Ruvo number: (303) 555-0100.');
    expect(steps[2]).toBe('To forward every call, dial Star star 21, then (303) 555-0100, then pound.');
    expect(steps[4]).toBe('To turn forwarding off, dial Pound pound 21 pound.');
    expect(steps[5]).toBe('No-answer overflow is Star star 61, then your Ruvo number, then pound.');
    expect(steps[6]).toBe('Call your shop number from another phone, then tap Test my forwarding.');
    expect(captions('landline', '')[2]).toBe('To forward every call, dial Star 72, then your Ruvo number.');
  });

  it.each([
    ['ringcentral', 'In RingCentral, open Call Handling for the published line.'],
    ['google_voice', 'Open Google Voice → Settings → Calls → Incoming calls.'],
  ])('gives %s its own four steps', (id, second) => {
    const steps = captions(id);
    expect(steps).toHaveLength(4);
    expect(steps[0]).toBe('Write down this Ruvo number: (303) 555-0100.');
    expect(steps[1]).toBe(second);
  });

  it('offers seven chips, each with a help page of its own', () => {
    expect(CHIP_CARRIERS.map((id) => CARRIERS[id].name)).toEqual([
      'Verizon',
      'AT&T',
      'T-Mobile',
      'Comcast Business',
      'Spectrum',
      'RingCentral',
      'Google Voice',
    ]);
    for (const carrier of Object.values(CARRIERS)) expect(carrier.helpUrl).toMatch(/^https:\/\//);
  });
});

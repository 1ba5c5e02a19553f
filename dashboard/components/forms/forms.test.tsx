import { renderToStaticMarkup } from 'react-dom/server';
import { describe, expect, it } from 'vitest';
import { CountUp } from '@/components/ui/count-up';
import { defaultBusinessHours } from '@/lib/forms/hours';
import { newService } from '@/lib/forms/services';
import { AddressAutocomplete } from './address-autocomplete';
import { CarrierGuide } from './carrier-guide';
import { DurationInput } from './duration-input';
import { HoursEditor } from './hours-editor';
import { ServicesEditor } from './services-editor';
import { TimeSelect } from './time-select';

const none = () => {};
const selected = (html: string) => [...html.matchAll(/<option value="([^"]+)" selected="">/g)].map((m) => m[1]);
const options = (html: string, label: string) => {
  const select = html.match(new RegExp(`<select aria-label="${label}"[^>]*>(.*?)</select>`))?.[1] ?? '';
  return [...select.matchAll(/>([^<]+)<\/option>/g)].map((m) => m[1]);
};

describe('form widgets', () => {
  it.each([
    ['12:00', ['12', '0', 'PM']],
    ['00:30', ['12', '30', 'AM']],
    ['17:10', ['5', '10', 'PM']],
  ])('picks %j as %j', (value, parts) => {
    expect(selected(renderToStaticMarkup(<TimeSelect value={value} onChange={none} />))).toEqual(parts);
  });

  it('names its selects after the label and lists a stored minute in its place', () => {
    const html = renderToStaticMarkup(<TimeSelect value="09:10" onChange={none} label="Monday opening time" />);
    expect(options(html, 'Monday opening time minutes')).toEqual(['00', '10', '15', '30', '45']);
    expect(options(html, 'Monday opening time hour')[0]).toBe('12');
    expect(html).toContain('aria-label="Monday opening time AM or PM"');
    expect(renderToStaticMarkup(<TimeSelect value="09:00" onChange={none} />)).toContain('aria-label="AM or PM"');
  });

  it('draws a row a day with the closed days greyed out', () => {
    const html = renderToStaticMarkup(<HoursEditor value={defaultBusinessHours()} onChange={none} />);
    expect(html).toContain('Hours use 12-hour AM/PM. Tick Closed for days you do not take jobs.');
    expect([...html.matchAll(/data-day="(\w+)"/g)].map((m) => m[1])).toEqual(Object.keys(defaultBusinessHours()));
    expect(html.match(/<select aria-label="Sunday opening time hour"[^>]*>/)?.[0]).toContain('disabled=""');
    expect(html.match(/<select aria-label="Monday opening time hour"[^>]*>/)?.[0]).not.toContain('disabled=""');
    expect(html).toContain('aria-label="Closed on Saturday"');
  });

  it('shows the column heads only with services, and the quote fields only when quoting', () => {
    expect(renderToStaticMarkup(<ServicesEditor value={[]} onChange={none} />)).not.toContain('Emergency');
    const quoted = { ...newService('Rooter'), price_cents: 14950, quoteable: true, quote_mode: 'range' as const };
    const html = renderToStaticMarkup(<ServicesEditor value={[newService('Leak'), quoted]} onChange={none} />);
    expect(html).toContain('Price is dollars, not cents — 150 means $150.');
    expect(html).toContain('Emergency');
    expect(html).toContain('aria-label="Service 2 duration in minutes"');
    expect(html).toMatch(/aria-label="Service 2 price in dollars"[^>]*value="150"/);
    expect(html).toContain('aria-label="Remove service 1"');
    expect(html).toContain('Min $');
    expect(html).not.toContain('aria-label="Service 1 quote mode"');
  });

  it('keeps the duration field within 5..480 in steps of 5', () => {
    const html = renderToStaticMarkup(<DurationInput value={45} onChange={none} />);
    expect(html).toMatch(/min="5" max="480" step="5" aria-label="Duration in minutes"[^>]*value="45"/);
  });

  it('offers the address field as a combobox', () => {
    const html = renderToStaticMarkup(<AddressAutocomplete value="" onChange={none} />);
    expect(html).toMatch(/role="combobox"/);
    expect(html).toContain('placeholder="Start typing an address…"');
    expect(html).toContain('aria-expanded="false"');
  });

  it('starts the guide at its first step, with the carrier help link', () => {
    const html = renderToStaticMarkup(
      <CarrierGuide ruvoNumber="(720) 555-0101" carrierId="tmobile" onCarrierChange={none} />,
    );
    expect(html).toContain('Step 1 of 7 · T-Mobile');
    expect(html).toContain('Write down this Ruvo number: (720) 555-0101.');
    expect(html).toContain('Open T-Mobile&#x27;s call-forwarding page');
    expect(html.match(/aria-pressed="true"[^>]*>([^<]+)</)?.[1]).toBe('T-Mobile');
  });

  it('names the final figure of a count-up from the start', () => {
    const html = renderToStaticMarkup(<CountUp value={1234} />);
    expect(html).toContain('data-count-up="1,234"');
    expect(html).toContain('<span class="sr-only">1,234</span>');
  });
});

<?xml version='1.0' encoding='UTF-8'?>
<tileset version="1.8" name="tiles_6" tilecount="431" tilewidth="52" tileheight="52" spacing="4" margin="2" columns="24">
 <image source="../images/1x/tiles_6.png" width="1344" height="1008" />
 <tile id="92">
  <properties>
   <property name="drawn" value="0,38,52,14" />
  </properties>
 </tile>
 <tile id="94">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="95">
  <properties>
   <property name="drawn" value="48,48,4,4" />
  </properties>
 </tile>
 <tile id="98">
  <properties>
   <property name="drawn" value="0,0,40,14" />
  </properties>
 </tile>
 <tile id="101">
  <properties>
   <property name="drawn" value="22,0,30,36" />
  </properties>
 </tile>
 <tile id="102">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="104">
  <properties>
   <property name="drawn" value="0,0,40,32" />
  </properties>
 </tile>
 <tile id="105">
  <properties>
   <property name="drawn" value="24,48,28,4" />
  </properties>
 </tile>
 <tile id="108">
  <properties>
   <property name="drawn" value="26,0,14,6" />
  </properties>
 </tile>
 <tile id="109">
  <properties>
   <property name="drawn" value="0,48,28,4" />
  </properties>
 </tile>
 <tile id="112">
  <properties>
   <property name="drawn" value="26,0,14,16" />
  </properties>
 </tile>
 <tile id="113">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="115">
  <properties>
   <property name="drawn" value="18,0,34,42" />
  </properties>
 </tile>
 <tile id="117">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="119">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="120">
  <properties>
   <property name="drawn" value="0,46,52,6" />
  </properties>
 </tile>
 <tile id="122">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="123">
  <properties>
   <property name="drawn" value="48,46,4,6" />
  </properties>
 </tile>
 <tile id="126">
  <properties>
   <property name="drawn" value="0,0,48,18" />
  </properties>
 </tile>
 <tile id="129">
  <properties>
   <property name="drawn" value="38,0,14,44" />
  </properties>
 </tile>
 <tile id="130">
  <properties>
   <property name="drawn" value="0,20,52,32" />
  </properties>
 </tile>
 <tile id="132">
  <properties>
   <property name="drawn" value="0,0,52,28" />
  </properties>
 </tile>
 <tile id="133">
  <properties>
   <property name="drawn" value="44,46,8,6" />
  </properties>
 </tile>
 <tile id="136">
  <properties>
   <property name="drawn" value="0,48,8,4" />
  </properties>
 </tile>
 <tile id="139">
  <properties>
   <property name="drawn" value="42,0,10,20" />
  </properties>
 </tile>
 <tile id="140">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="142">
  <properties>
   <property name="drawn" value="28,0,24,46" />
  </properties>
 </tile>
 <tile id="144">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="146">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="147">
  <properties>
   <property name="drawn" value="0,36,52,16" />
  </properties>
 </tile>
 <tile id="149">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="152">
  <properties>
   <property name="drawn" value="0,0,20,44" />
  </properties>
 </tile>
 <tile id="153">
  <properties>
   <property name="drawn" value="0,38,16,14" />
  </properties>
 </tile>
 <tile id="156">
  <properties>
   <property name="drawn" value="34,0,18,12" />
  </properties>
 </tile>
 <tile id="157">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="159">
  <properties>
   <property name="drawn" value="0,0,36,44" />
  </properties>
 </tile>
 <tile id="162">
  <properties>
   <property name="drawn" value="0,0,10,18" />
  </properties>
 </tile>
 <tile id="163">
  <properties>
   <property name="drawn" value="0,38,16,14" />
  </properties>
 </tile>
 <tile id="165">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="166">
  <properties>
   <property name="drawn" value="0,12,52,40" />
  </properties>
 </tile>
 <tile id="168">
  <properties>
   <property name="drawn" value="0,0,52,18" />
  </properties>
 </tile>
 <tile id="170">
  <properties>
   <property name="drawn" value="0,0,52,42" />
  </properties>
 </tile>
 <tile id="172">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="173">
  <properties>
   <property name="drawn" value="0,38,52,14" />
  </properties>
 </tile>
 <tile id="175">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="178">
  <properties>
   <property name="drawn" value="0,0,46,12" />
  </properties>
 </tile>
 <tile id="181">
  <properties>
   <property name="drawn" value="30,0,22,40" />
  </properties>
 </tile>
 <tile id="182">
  <properties>
   <property name="drawn" value="0,20,52,32" />
  </properties>
 </tile>
 <tile id="184">
  <properties>
   <property name="drawn" value="0,0,46,28" />
  </properties>
 </tile>
 <tile id="185">
  <properties>
   <property name="drawn" value="28,46,24,6" />
  </properties>
 </tile>
 <tile id="188">
  <properties>
   <property name="drawn" value="40,0,4,2" />
  </properties>
 </tile>
 <tile id="191">
  <properties>
   <property name="drawn" value="30,0,16,20" />
  </properties>
 </tile>
 <tile id="192">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="194">
  <properties>
   <property name="drawn" value="20,0,32,46" />
  </properties>
 </tile>
 <tile id="196">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="198">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="199">
  <properties>
   <property name="drawn" value="0,38,52,14" />
  </properties>
 </tile>
 <tile id="201">
  <properties>
   <property name="drawn" value="0,0,52,20" />
  </properties>
 </tile>
 <tile id="202">
  <properties>
   <property name="drawn" value="48,38,4,14" />
  </properties>
 </tile>
 <tile id="205">
  <properties>
   <property name="drawn" value="0,0,16,20" />
  </properties>
 </tile>
 <tile id="208">
  <properties>
   <property name="drawn" value="36,0,16,18" />
  </properties>
 </tile>
 <tile id="209">
  <properties>
   <property name="drawn" value="0,12,52,40" />
  </properties>
 </tile>
 <tile id="211">
  <properties>
   <property name="drawn" value="0,0,24,20" />
  </properties>
 </tile>
 <tile id="212">
  <properties>
   <property name="drawn" value="44,38,8,14" />
  </properties>
 </tile>
 <tile id="214">
  <properties>
   <property name="drawn" value="0,0,52,46" />
  </properties>
 </tile>
 <tile id="216">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="217">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="219">
  <properties>
   <property name="drawn" value="28,0,24,18" />
  </properties>
 </tile>
 <tile id="221">
  <properties>
   <property name="drawn" value="0,0,52,20" />
  </properties>
 </tile>
 <tile id="223">
  <properties>
   <property name="drawn" value="0,0,52,20" />
  </properties>
 </tile>
 <tile id="224">
  <properties>
   <property name="drawn" value="0,36,52,16" />
  </properties>
 </tile>
 <tile id="226">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="229">
  <properties>
   <property name="drawn" value="0,0,28,36" />
  </properties>
 </tile>
 <tile id="230">
  <properties>
   <property name="drawn" value="0,38,14,14" />
  </properties>
 </tile>
 <tile id="233">
  <properties>
   <property name="drawn" value="10,0,42,14" />
  </properties>
 </tile>
 <tile id="234">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="236">
  <properties>
   <property name="drawn" value="0,0,30,44" />
  </properties>
 </tile>
 <tile id="239">
  <properties>
   <property name="drawn" value="10,0,16,18" />
  </properties>
 </tile>
 <tile id="240">
  <properties>
   <property name="drawn" value="0,36,14,16" />
  </properties>
 </tile>
 <tile id="243">
  <properties>
   <property name="drawn" value="10,0,12,4" />
  </properties>
 </tile>
 <tile id="244">
  <properties>
   <property name="drawn" value="0,10,52,42" />
  </properties>
 </tile>
 <tile id="246">
  <properties>
   <property name="drawn" value="10,0,42,30" />
  </properties>
 </tile>
 <tile id="248">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="250">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="251">
  <properties>
   <property name="drawn" value="42,0,10,52" />
  </properties>
 </tile>
 <tile id="252">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="253">
  <properties>
   <property name="drawn" value="42,14,10,38" />
  </properties>
 </tile>
 <tile id="254">
  <properties>
   <property name="drawn" value="0,14,28,38" />
  </properties>
 </tile>
 <tile id="255">
  <properties>
   <property name="drawn" value="0,30,28,22" />
  </properties>
 </tile>
 <tile id="256">
  <properties>
   <property name="drawn" value="0,0,28,22" />
  </properties>
 </tile>
 <tile id="257">
  <properties>
   <property name="drawn" value="44,0,8,52" />
  </properties>
 </tile>
 <tile id="258">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="259">
  <properties>
   <property name="drawn" value="44,14,8,38" />
  </properties>
 </tile>
 <tile id="260">
  <properties>
   <property name="drawn" value="0,14,28,38" />
  </properties>
 </tile>
 <tile id="261">
  <properties>
   <property name="drawn" value="0,30,28,22" />
  </properties>
 </tile>
 <tile id="262">
  <properties>
   <property name="drawn" value="0,0,28,22" />
  </properties>
 </tile>
 <tile id="263">
  <properties>
   <property name="drawn" value="44,0,8,52" />
  </properties>
 </tile>
 <tile id="264">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="265">
  <properties>
   <property name="drawn" value="44,14,8,38" />
  </properties>
 </tile>
 <tile id="266">
  <properties>
   <property name="drawn" value="0,14,28,38" />
  </properties>
 </tile>
 <tile id="267">
  <properties>
   <property name="drawn" value="0,30,28,22" />
  </properties>
 </tile>
 <tile id="268">
  <properties>
   <property name="drawn" value="0,0,28,22" />
  </properties>
 </tile>
 <tile id="269">
  <properties>
   <property name="drawn" value="42,0,10,52" />
  </properties>
 </tile>
 <tile id="270">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="271">
  <properties>
   <property name="drawn" value="42,14,10,38" />
  </properties>
 </tile>
 <tile id="272">
  <properties>
   <property name="drawn" value="0,14,28,38" />
  </properties>
 </tile>
 <tile id="273">
  <properties>
   <property name="drawn" value="0,30,28,22" />
  </properties>
 </tile>
 <tile id="274">
  <properties>
   <property name="drawn" value="0,0,28,22" />
  </properties>
 </tile>
 <tile id="275">
  <properties>
   <property name="drawn" value="0,34,52,18" />
  </properties>
 </tile>
 <tile id="276">
  <properties>
   <property name="drawn" value="0,0,52,22" />
  </properties>
 </tile>
 <tile id="277">
  <properties>
   <property name="drawn" value="30,34,22,18" />
  </properties>
 </tile>
 <tile id="278">
  <properties>
   <property name="drawn" value="0,34,22,18" />
  </properties>
 </tile>
 <tile id="279">
  <properties>
   <property name="drawn" value="0,34,52,18" />
  </properties>
 </tile>
 <tile id="280">
  <properties>
   <property name="drawn" value="0,0,52,22" />
  </properties>
 </tile>
 <tile id="281">
  <properties>
   <property name="drawn" value="30,34,22,18" />
  </properties>
 </tile>
 <tile id="282">
  <properties>
   <property name="drawn" value="0,34,22,18" />
  </properties>
 </tile>
 <tile id="283">
  <properties>
   <property name="drawn" value="0,36,52,16" />
  </properties>
 </tile>
 <tile id="284">
  <properties>
   <property name="drawn" value="0,0,52,22" />
  </properties>
 </tile>
 <tile id="285">
  <properties>
   <property name="drawn" value="30,36,22,16" />
  </properties>
 </tile>
 <tile id="286">
  <properties>
   <property name="drawn" value="0,36,22,16" />
  </properties>
 </tile>
 <tile id="287">
  <properties>
   <property name="drawn" value="0,34,52,18" />
  </properties>
 </tile>
 <tile id="288">
  <properties>
   <property name="drawn" value="0,0,52,22" />
  </properties>
 </tile>
 <tile id="289">
  <properties>
   <property name="drawn" value="30,34,22,18" />
  </properties>
 </tile>
 <tile id="290">
  <properties>
   <property name="drawn" value="0,34,22,18" />
  </properties>
 </tile>
 <tile id="291">
  <properties>
   <property name="drawn" value="46,48,6,4" />
  </properties>
 </tile>
 <tile id="292">
  <properties>
   <property name="drawn" value="0,48,40,4" />
  </properties>
 </tile>
 <tile id="293">
  <properties>
   <property name="drawn" value="40,0,12,38" />
  </properties>
 </tile>
 <tile id="294">
  <properties>
   <property name="drawn" value="0,0,40,38" />
  </properties>
 </tile>
 <tile id="295">
  <properties>
   <property name="drawn" value="42,30,10,22" />
  </properties>
 </tile>
 <tile id="296">
  <properties>
   <property name="drawn" value="0,28,26,24" />
  </properties>
 </tile>
 <tile id="297">
  <properties>
   <property name="drawn" value="42,0,10,10" />
  </properties>
 </tile>
 <tile id="298">
  <properties>
   <property name="drawn" value="0,0,26,12" />
  </properties>
 </tile>
 <tile id="299">
  <properties>
   <property name="drawn" value="36,40,16,12" />
  </properties>
 </tile>
 <tile id="300">
  <properties>
   <property name="drawn" value="0,38,30,14" />
  </properties>
 </tile>
 <tile id="301">
  <properties>
   <property name="drawn" value="36,0,16,26" />
  </properties>
 </tile>
 <tile id="302">
  <properties>
   <property name="drawn" value="0,0,32,28" />
  </properties>
 </tile>
 <tile id="303">
  <properties>
   <property name="drawn" value="0,42,52,10" />
  </properties>
 </tile>
 <tile id="304">
  <properties>
   <property name="drawn" value="0,0,52,10" />
  </properties>
 </tile>
 <tile id="305">
  <properties>
   <property name="drawn" value="42,0,10,52" />
  </properties>
 </tile>
 <tile id="306">
  <properties>
   <property name="drawn" value="0,0,10,52" />
  </properties>
 </tile>
 <tile id="307">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="308">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="309">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="310">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="311">
  <properties>
   <property name="drawn" value="0,42,52,10" />
  </properties>
 </tile>
 <tile id="312">
  <properties>
   <property name="drawn" value="0,0,52,10" />
  </properties>
 </tile>
 <tile id="313">
  <properties>
   <property name="drawn" value="42,0,10,52" />
  </properties>
 </tile>
 <tile id="314">
  <properties>
   <property name="drawn" value="0,0,10,52" />
  </properties>
 </tile>
 <tile id="315">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="316">
  <properties>
   <property name="drawn" value="46,46,6,6" />
  </properties>
 </tile>
 <tile id="317">
  <properties>
   <property name="drawn" value="46,46,6,6" />
  </properties>
 </tile>
 <tile id="318">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="319">
  <properties>
   <property name="drawn" value="0,40,52,12" />
  </properties>
 </tile>
 <tile id="320">
  <properties>
   <property name="drawn" value="0,0,52,12" />
  </properties>
 </tile>
 <tile id="321">
  <properties>
   <property name="drawn" value="40,0,12,52" />
  </properties>
 </tile>
 <tile id="322">
  <properties>
   <property name="drawn" value="0,0,12,52" />
  </properties>
 </tile>
 <tile id="323">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="324">
  <properties>
   <property name="drawn" value="46,46,6,6" />
  </properties>
 </tile>
 <tile id="325">
  <properties>
   <property name="drawn" value="46,46,6,6" />
  </properties>
 </tile>
 <tile id="326">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="327">
  <properties>
   <property name="drawn" value="0,42,52,10" />
  </properties>
 </tile>
 <tile id="328">
  <properties>
   <property name="drawn" value="0,0,52,10" />
  </properties>
 </tile>
 <tile id="329">
  <properties>
   <property name="drawn" value="42,0,10,52" />
  </properties>
 </tile>
 <tile id="330">
  <properties>
   <property name="drawn" value="0,0,10,52" />
  </properties>
 </tile>
 <tile id="331">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="332">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="333">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="334">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="335">
  <properties>
   <property name="drawn" value="0,20,52,32" />
  </properties>
 </tile>
 <tile id="337">
  <properties>
   <property name="drawn" value="0,20,52,32" />
  </properties>
 </tile>
 <tile id="339">
  <properties>
   <property name="drawn" value="0,18,52,34" />
  </properties>
 </tile>
 <tile id="341">
  <properties>
   <property name="drawn" value="0,18,52,34" />
  </properties>
 </tile>
 <tile id="347">
  <properties>
   <property name="drawn" value="0,0,50,52" />
  </properties>
 </tile>
 <tile id="348">
  <properties>
   <property name="drawn" value="2,0,50,52" />
  </properties>
 </tile>
 <tile id="349">
  <properties>
   <property name="drawn" value="0,0,50,52" />
  </properties>
 </tile>
 <tile id="350">
  <properties>
   <property name="drawn" value="50,48,2,4" />
  </properties>
 </tile>
 <tile id="351">
  <properties>
   <property name="drawn" value="0,40,52,12" />
  </properties>
 </tile>
 <tile id="352">
  <properties>
   <property name="drawn" value="0,40,52,12" />
  </properties>
 </tile>
 <tile id="353">
  <properties>
   <property name="drawn" value="0,48,2,4" />
  </properties>
 </tile>
 <tile id="354">
  <properties>
   <property name="drawn" value="50,0,2,4" />
  </properties>
 </tile>
 <tile id="355">
  <properties>
   <property name="drawn" value="0,0,52,28" />
  </properties>
 </tile>
 <tile id="356">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="357">
  <properties>
   <property name="drawn" value="0,0,8,42" />
  </properties>
 </tile>
 <tile id="358">
  <properties>
   <property name="drawn" value="40,30,12,22" />
  </properties>
 </tile>
 <tile id="359">
  <properties>
   <property name="drawn" value="0,28,46,24" />
  </properties>
 </tile>
 <tile id="360">
  <properties>
   <property name="drawn" value="6,28,46,24" />
  </properties>
 </tile>
 <tile id="361">
  <properties>
   <property name="drawn" value="0,30,14,22" />
  </properties>
 </tile>
 <tile id="362">
  <properties>
   <property name="drawn" value="40,0,12,4" />
  </properties>
 </tile>
 <tile id="363">
  <properties>
   <property name="drawn" value="0,0,46,4" />
  </properties>
 </tile>
 <tile id="364">
  <properties>
   <property name="drawn" value="6,0,46,4" />
  </properties>
 </tile>
 <tile id="365">
  <properties>
   <property name="drawn" value="0,0,12,4" />
  </properties>
 </tile>
 <tile id="366">
  <properties>
   <property name="drawn" value="4,8,48,44" />
  </properties>
 </tile>
 <tile id="367">
  <properties>
   <property name="drawn" value="0,2,52,50" />
  </properties>
 </tile>
 <tile id="368">
  <properties>
   <property name="drawn" value="0,8,52,44" />
  </properties>
 </tile>
 <tile id="369">
  <properties>
   <property name="drawn" value="0,44,22,8" />
  </properties>
 </tile>
 <tile id="370">
  <properties>
   <property name="drawn" value="10,0,42,52" />
  </properties>
 </tile>
 <tile id="374">
  <properties>
   <property name="drawn" value="0,0,48,52" />
  </properties>
 </tile>
 <tile id="375">
  <properties>
   <property name="drawn" value="20,0,32,52" />
  </properties>
 </tile>
 <tile id="379">
  <properties>
   <property name="drawn" value="0,0,32,44" />
  </properties>
 </tile>
 <tile id="380">
  <properties>
   <property name="drawn" value="32,0,4,10" />
  </properties>
 </tile>
 <tile id="381">
  <properties>
   <property name="drawn" value="14,0,38,52" />
  </properties>
 </tile>
 <tile id="382">
  <properties>
   <property name="drawn" value="0,0,50,52" />
  </properties>
 </tile>
 <tile id="383">
  <properties>
   <property name="drawn" value="18,0,4,6" />
  </properties>
 </tile>
 <tile id="384">
  <properties>
   <property name="drawn" value="46,0,6,52" />
  </properties>
 </tile>
 <tile id="386">
  <properties>
   <property name="drawn" value="0,28,4,24" />
  </properties>
 </tile>
 <tile id="387">
  <properties>
   <property name="drawn" value="26,0,26,52" />
  </properties>
 </tile>
 <tile id="389">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="390">
  <properties>
   <property name="drawn" value="22,44,8,8" />
  </properties>
 </tile>
 <tile id="391">
  <properties>
   <property name="drawn" value="2,0,50,52" />
  </properties>
 </tile>
 <tile id="392">
  <properties>
   <property name="drawn" value="34,2,18,48" />
  </properties>
 </tile>
 <tile id="394">
  <properties>
   <property name="drawn" value="0,0,18,48" />
  </properties>
 </tile>
 <tile id="395">
  <properties>
   <property name="drawn" value="22,2,30,50" />
  </properties>
 </tile>
 <tile id="397">
  <properties>
   <property name="drawn" value="0,0,30,52" />
  </properties>
 </tile>
 <tile id="398">
  <properties>
   <property name="drawn" value="10,0,42,24" />
  </properties>
 </tile>
 <tile id="400">
  <properties>
   <property name="drawn" value="0,0,42,24" />
  </properties>
 </tile>
 <tile id="401">
  <properties>
   <property name="drawn" value="4,22,44,30" />
  </properties>
 </tile>
 <tile id="402">
  <properties>
   <property name="drawn" value="2,0,46,52" />
  </properties>
 </tile>
 <tile id="403">
  <properties>
   <property name="drawn" value="24,0,22,52" />
  </properties>
 </tile>
 <tile id="404">
  <properties>
   <property name="drawn" value="4,6,42,46" />
  </properties>
 </tile>
 <tile id="405">
  <properties>
   <property name="drawn" value="2,0,48,52" />
  </properties>
 </tile>
 <tile id="406">
  <properties>
   <property name="drawn" value="22,16,30,36" />
  </properties>
 </tile>
 <tile id="407">
  <properties>
   <property name="drawn" value="0,6,52,46" />
  </properties>
 </tile>
 <tile id="408">
  <properties>
   <property name="drawn" value="0,6,34,46" />
  </properties>
 </tile>
 <tile id="409">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="410">
  <properties>
   <property name="drawn" value="0,40,52,12" />
  </properties>
 </tile>
 <tile id="411">
  <properties>
   <property name="drawn" value="0,40,6,12" />
  </properties>
 </tile>
 <tile id="412">
  <properties>
   <property name="drawn" value="20,0,32,36" />
  </properties>
 </tile>
 <tile id="413">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="414">
  <properties>
   <property name="drawn" value="0,0,30,34" />
  </properties>
 </tile>
 <tile id="415">
  <properties>
   <property name="drawn" value="10,6,34,46" />
  </properties>
 </tile>
 <tile id="417">
  <properties>
   <property name="drawn" value="4,6,28,46" />
  </properties>
 </tile>
 <tile id="418">
  <properties>
   <property name="drawn" value="6,0,36,52" />
  </properties>
 </tile>
 <tile id="419">
  <properties>
   <property name="drawn" value="2,8,48,44" />
  </properties>
 </tile>
 <tile id="420">
  <properties>
   <property name="drawn" value="8,0,40,52" />
  </properties>
 </tile>
 <tile id="421">
  <properties>
   <property name="drawn" value="10,0,34,34" />
  </properties>
 </tile>
 <tile id="422">
  <properties>
   <property name="drawn" value="6,0,34,52" />
  </properties>
 </tile>
 <tile id="423">
  <properties>
   <property name="drawn" value="10,0,40,42" />
  </properties>
 </tile>
 <tile id="426">
  <properties>
   <property name="drawn" value="10,4,32,44" />
  </properties>
 </tile>
 <tile id="427">
  <properties>
   <property name="drawn" value="0,10,52,38" />
  </properties>
 </tile>
 <tile id="428">
  <properties>
   <property name="drawn" value="4,8,40,40" />
  </properties>
 </tile>
 <tile id="429">
  <properties>
   <property name="drawn" value="2,10,48,36" />
  </properties>
 </tile>
 <tile id="430">
  <properties>
   <property name="drawn" value="2,4,48,42" />
  </properties>
 </tile>
</tileset>
